/*
 * Fills one record per snatch request and passes it to a local Send, which ties the wait indicator
 * to the outcome. When the request went out, the indicator stays up for the reply handler to
 * close; when it did not, Send closes it at once. The public methods return nothing, so a caller
 * cannot tell the two cases apart.
 */
#include "protocol/snatch/SnatchMsgSender.h"

#include <memory>

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/SnatchRecords.h"

namespace game {
namespace {

// A null body selects the head-only form, as in GetSnatchInfo; a record goes to the game server
// under the same id.
void Send(int32_t id, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().OpenLoadingUI();
    // The test of body comes before the move that empties it, so nothing after this line may read
    // body.
    const bool sent = body ? Client::SendMessage(id, std::move(body), Client::ServerName::GameServer)
                           : Client::SendMessageOnlyHead(id);
    // Not sent (the game connection is down): no reply will close the wait indicator, so it
    // would stay up over the snatch screen for good.
    if (!sent) NetDelayMgr::Instance().CloseLoadingUI();
}

}  // namespace

void SnatchMsgSender::GetSnatchInfo() {
    Send(ServerMessage::SERVER_SNATCH_INFO_REQ, nullptr);
}

void SnatchMsgSender::SafeModeToggle(uint8_t toggle) {
    auto req = std::make_shared<SafeModeReq>();
    req->setOperatingMode(toggle);
    Send(ServerMessage::SERVER_SAFE_MODE_TOGGLE_REQ, req);
}

void SnatchMsgSender::GetRivalList(int32_t stoneNo) {
    auto req = std::make_shared<GetRivalListReq>();
    req->setStoneNo(stoneNo);
    Send(ServerMessage::SERVER_GET_RIVAL_LIST_REQ, req);
}

void SnatchMsgSender::Loot(const std::string& lootRoleName, int32_t stoneNo, int32_t lootTimes, uint8_t isNPC) {
    auto req = std::make_shared<LootReq>();
    req->setLootRoleName(lootRoleName);
    req->setIsNPC(isNPC);
    req->setStoneNo(stoneNo);
    req->setLootTimes(lootTimes);
    Send(ServerMessage::SERVER_LOOT_REQ, req);
}

void SnatchMsgSender::SnatchMix(int32_t stoneNo, uint8_t mixType) {
    auto req = std::make_shared<SnatchMixReq>();
    req->setStoneNo(stoneNo);
    req->setMixType(mixType);
    Send(ServerMessage::SERVER_SNATCH_MIX_REQ, req);
}

}  // namespace game
