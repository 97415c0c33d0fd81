/*
 * Sends a request to the game server behind the wait indicator, taking the indicator down again if
 * sending fails.
 */
#include "protocol/SendBehindWait.h"

#include <string>

#include "core/Logger.h"
#include "net/Client.h"
#include "uibase/NetDelayMgr.h"

namespace game {

bool SendBehindWait(const char* sender, int32_t id, std::shared_ptr<MessageBody> body, bool waits) {
    if (waits) NetDelayMgr::Instance().OpenLoadingUI();
    // On success the indicator stays open; reply handlers such as SucceededReply close it.
    if (Client::SendMessage(id, std::move(body), Client::ServerName::GameServer)) return true;
    if (waits) NetDelayMgr::Instance().CloseLoadingUI();
    Logger::LogError(std::string(sender) + ": request " + std::to_string(id) + " not sent, the game connection is down");
    return false;
}

}  // namespace game
