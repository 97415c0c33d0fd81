#include "protocol/social/MailMsgSender.h"

#include <memory>

#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/SocialRecords.h"

namespace game {

void MailMsgSender::QueryMailsList(int32_t flag, int32_t index) {
    auto req = std::make_shared<ListReq>();
    req->setFlag(flag);
    req->setIndex(index);
    Client::SendMessage(ServerMessage::SERVER_MAIL_LIST_REQ, req, Client::ServerName::GameServer);
}

}  // namespace game
