/*
 * Turns the replies to the gold purchase query and the purchase itself into changes of the role
 * data and the open screens. Both handlers close the wait panel that GoldBuySender opened, drop a
 * body that is not the expected record, report a refusal through ClientErrors, and then act by buy
 * type. Silver results go to AddSilverUIPanel, while stamina and energy results change RoleData,
 * which GoldBuyTip reads for its lines. The handlers are static and look their screens up on
 * arrival, so a closed one is passed over.
 */
#include "features/shop/GoldBuyReceiver.h"

#include "features/shop/AddSilverUIPanel.h"
#include "uibase/NetDelayMgr.h"
#include "features/shop/GoldBuySender.h"
#include "features/shop/GoldBuyTip.h"
#include "features/shop/VIP.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "net/records/GoldBuyRecords.h"
#include "protocol/connection/ClientErrors.h"
#include "tables/ItemRows.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GoldBuyReceiver);

namespace {
constexpr int32_t kSuccess = 1;
constexpr uint8_t kBuyMoney = 1;
constexpr uint8_t kBuyStamina = 2;
constexpr uint8_t kBuyEnergy = 4;
}  // namespace

void GoldBuyReceiver::Awake() {
    InitNetMessage();
}

void GoldBuyReceiver::InitNetMessage() {
    Client::NetMessageRegist(GoldBuySender::SERVER_QUERY_GoldHand_RESP, &GoldBuyReceiver::OnQueryGoldHandler);
    Client::NetMessageRegist(GoldBuySender::SERVER_BUY_GoldHand_RESP, &GoldBuyReceiver::OnGoldBuyHandler);
    // One listener whatever the number of receivers woken in a run.
    UnitySocket::OnErrorHandler onError(&GoldBuyReceiver::OnGameConnectionError);
    Client::GameSocket().remove_OnErrorEvent(onError);
    Client::GameSocket().add_OnErrorEvent(onError);
}

// Keep UI work out of here, since this does not run on the main thread; it only lifts the purchase
// block.
void GoldBuyReceiver::OnGameConnectionError() {
    GoldBuyInfo::set_CanBuy(true);
}

void GoldBuyReceiver::OnQueryGoldHandler(int32_t, const void*, std::shared_ptr<MessageBody> args) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = RecordCast<QueryGoldBuyResp>(args);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    if (resp->getBuyType() != kBuyMoney) return;
    if (AddSilverUIPanel* screen = AddSilverUIPanel::Instance()) screen->RefreshGoldInfo(resp);
}

void GoldBuyReceiver::OnGoldBuyHandler(int32_t, const void*, std::shared_ptr<MessageBody> args) {
    NetDelayMgr::Instance().CloseLoadingUI();
    // Set before the record and result checks, because their early returns would otherwise leave
    // purchases blocked.
    GoldBuyInfo::set_CanBuy(true);
    auto resp = RecordCast<GoldBuyResp>(args);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    const uint8_t buyType = resp->getBuyType();
    if (buyType == kBuyStamina || buyType == kBuyEnergy)
        RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    if (buyType == kBuyMoney)
        if (AddSilverUIPanel* screen = AddSilverUIPanel::Instance()) screen->RefreshBuyGoldInfo(*resp);
    GoldBuyTip* tip = GoldBuyTip::Instance();
    if (!tip) return;
    if (QueryRoleInfoResp* info = RoleData::Instance().get_RoleInfoResp().get()) {
        const VIP& vip = VIP::get_Instance();
        // The reply carries no new count, so the stored one is raised here, up to the allowance:
        // with 5 allowed, 4 becomes 5 and 5 stays 5. This must come before RefreshBuyTimes, which
        // reads the same counts.
        if (buyType == kBuyStamina &&
            info->getBuySpTime() < vip.GetFuncNum(VIP::VipFuncType::VipFuncType_SPBuy))
            info->setBuySpTime(static_cast<uint8_t>(info->getBuySpTime() + 1));
        if (buyType == kBuyEnergy &&
            info->getBuyEnergyTime() < vip.GetFuncNum(VIP::VipFuncType::VipFuncType_EngerBuy))
            info->setBuyEnergyTime(static_cast<uint8_t>(info->getBuyEnergyTime() + 1));
    }
    tip->RefreshBuyTimes();
    tip->ShowGoldBuySuccessTips();
}

}  // namespace game
