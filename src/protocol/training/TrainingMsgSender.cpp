/*
 * Shows the loading UI and then sends a query to the server. One query is only a message id, the
 * other carries a record holding the attack type; the replies arrive in TrainingmsgReceiver's
 * handlers.
 */
#include "protocol/training/TrainingMsgSender.h"

#include <memory>

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/TrainingRecords.h"

namespace game {

void TrainingMsgSender::DefendReq() {
    NetDelayMgr::Instance().OpenLoadingUI();
    Client::SendMessageOnlyHead(ServerMessage::SERVER_DEFEND_QUERY_REQ);
}

void TrainingMsgSender::AttackMutualReq(int32_t attType) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<AttackAnotherMatchReq>();
    req->setAttType(attType);
    Client::SendMessage(ServerMessage::SERVER_ATTACK_MUTUAL_QUERY_REQ, req, Client::ServerName::GameServer);
}

}  // namespace game
