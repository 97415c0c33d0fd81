#include "protocol/magic/MagicMsgSender.h"

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"

namespace game {

void MagicMsgSender::QueryMagicInfo() {
    NetDelayMgr::Instance().OpenLoadingUI();
    if (!Client::SendMessageOnlyHead(ServerMessage::SERVER_MAGIC_QUERY_REQ)) NetDelayMgr::Instance().CloseLoadingUI();
}

}  // namespace game
