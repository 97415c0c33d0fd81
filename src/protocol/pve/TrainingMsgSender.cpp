/*
 * Puts up the wait indicator before the query goes out; DefendReq itself never takes it down
 * again.
 */
#include "protocol/pve/TrainingMsgSender.h"

#include "core/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"

namespace game {

void TrainingMsgSender::DefendReq() {
    NetDelayMgr::Instance().OpenLoadingUI();
    Client::SendMessageOnlyHead(ServerMessage::SERVER_DEFEND_QUERY_REQ);
}

}  // namespace game
