/*
 * Routes the five snatch replies to the snatch screen and the count-down manager, whichever of
 * them exist. Awake registers the static handlers with Client. Each handler later turns the body
 * into its own record, stops when it gets none, and reaches its target through an Instance()
 * pointer that it tests first. Nothing is kept here between replies, so the handlers can run in
 * any order.
 */
#include "protocol/snatch/SnatchMsgReceiver.h"

#include "uibase/NetDelayMgr.h"
#include "features/pvp/SnatchManager.h"
#include "features/pvp/SnatchTreasureUI.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "platform/engine/ComponentRegistry.h"
#include "protocol/ModeReply.h"
#include "net/records/SnatchRecords.h"
#include "protocol/connection/ClientErrors.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SnatchMsgReceiver);

namespace {

// Compared only in OnLootResp; the other handlers leave the test of the result to ModeSucceeded.
constexpr int32_t kSuccess = 1;

}  // namespace

void SnatchMsgReceiver::Awake() {
    InitNetMessage();
}

void SnatchMsgReceiver::InitNetMessage() {
    // The handlers are static, so these pointers need no receiver object and stay valid after the
    // component is gone.
    Client::NetMessageRegist(ServerMessage::SERVER_SAFE_MODE_TOGGLE_RESP, &SnatchMsgReceiver::OnSafeModeResp);
    Client::NetMessageRegist(ServerMessage::SERVER_GET_RIVAL_LIST_RESP, &SnatchMsgReceiver::OnGetRivalListResp);
    Client::NetMessageRegist(ServerMessage::SERVER_LOOT_RESP, &SnatchMsgReceiver::OnLootResp);
    Client::NetMessageRegist(ServerMessage::SERVER_SNATCH_INFO_RESP, &SnatchMsgReceiver::OnGetSnatchInfo);
    Client::NetMessageRegist(ServerMessage::SERVER_SNATCH_MIX_RESP, &SnatchMsgReceiver::OnSnatchMix);
}

void SnatchMsgReceiver::OnSafeModeResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeSucceeded<SafeModeResp>(id, body);
    if (!resp) return;
    if (SnatchTreasureUI* screen = SnatchTreasureUI::Instance()) screen->GetSaveModeResp(*resp);
    if (SnatchManager* countDown = SnatchManager::Instance()) countDown->GetSaveModeResp(*resp);
}

void SnatchMsgReceiver::OnGetRivalListResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeSucceeded<GetRivalListResp>(id, body);
    if (!resp) return;
    if (SnatchTreasureUI* screen = SnatchTreasureUI::Instance()) screen->GetRivalListResp(*resp);
}

void SnatchMsgReceiver::OnLootResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    // Closed before the record is read, so a body that gives no record still takes the indicator
    // down.
    NetDelayMgr::Instance().CloseLoadingUI();
    // ModeReply instead of ModeSucceeded, as a refused snatch must reach the branch below: it has
    // a panel to close besides the error text.
    auto resp = ModeReply<LootResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("SnatchVSPanel");
        return;
    }
    if (SnatchTreasureUI* screen = SnatchTreasureUI::Instance()) screen->GetLootResp(resp);
}

void SnatchMsgReceiver::OnGetSnatchInfo(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeSucceeded<QuerySnatchInfoResp>(id, body);
    if (!resp) return;
    if (SnatchManager* countDown = SnatchManager::Instance()) countDown->GetSnatchInfoResp(*resp);
}

void SnatchMsgReceiver::OnSnatchMix(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeSucceeded<SnatchMixResp>(id, body);
    if (!resp) return;
    if (SnatchTreasureUI* screen = SnatchTreasureUI::Instance()) screen->GetMixResp(resp->getNum());
}

}  // namespace game
