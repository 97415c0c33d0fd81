#include "protocol/snatch/SnatchMsgSender.h"

#include "core/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"

namespace game {

void SnatchMsgSender::GetSnatchInfo() {
    NetDelayMgr::Instance().OpenLoadingUI();
    if (!Client::SendMessageOnlyHead(ServerMessage::SERVER_SNATCH_INFO_REQ)) NetDelayMgr::Instance().CloseLoadingUI();
}

}  // namespace game
