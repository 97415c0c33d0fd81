#include "protocol/social/FriendMsgSender.h"

#include <memory>

#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/FriendRecords.h"

namespace game {

bool FriendMsgSender::QueryRefreshList() {
    return Client::SendMessageOnlyHead(ServerMessage::SERVER_FRIENDS_REFRESH_REQ);
}

void FriendMsgSender::AddOrDelFriend(int32_t flag, int32_t roleId) {
    auto req = std::make_shared<AddOrDelFriendReq>();
    req->setRoleId(roleId);
    req->setFlag(flag);
    Client::SendMessage(ServerMessage::SERVER_FRIENDS_ADD_REMOVE_REQ, req, Client::ServerName::GameServer);
}

}  // namespace game
