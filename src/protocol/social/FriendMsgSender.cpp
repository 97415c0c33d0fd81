#include "protocol/social/FriendMsgSender.h"

#include "net/Client.h"
#include "net/ServerMessage.h"

namespace game {

bool FriendMsgSender::QueryRefreshList() {
    return Client::SendMessageOnlyHead(ServerMessage::SERVER_FRIENDS_REFRESH_REQ);
}

}  // namespace game
