/*
 * Takes the shop replies, updates the role's resources after a refresh or purchase, and passes the
 * result to the shop windows that exist at that moment. Each handler unpacks its reply first and
 * stops when it gets null. A query reply for the normal store also starts a countdown kept in
 * NotifyManager; a repeating timer lowers it and, once it has run out, queries the store again,
 * and that reply starts the next countdown.
 */
#include "protocol/shop/ShopMsgReceiver.h"

#include <algorithm>
#include <limits>
#include <string>

#include "bridge/NotifyManager.h"
#include "core/TimerManager.h"
#include "features/equip/EquipMeltingUIPanel.h"
#include "features/social/club/GuildUIPanel.h"
#include "features/pvp/AsyncPvpUIPanel.h"
#include "features/pvp/SyncPvpPanel.h"
#include "features/shop/CampaignShopUIPanel.h"
#include "features/shop/ShopPanel.h"
#include "model/RoleData.h"
#include "model/SyncPvpData.h"
#include "net/Client.h"
#include "net/records/StoreRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "protocol/ModeReply.h"
#include "protocol/connection/ClientErrors.h"
#include "protocol/shop/ShopMsgSender.h"
#include "protocol/shop/ShopType.h"
#include "startup/GlobalData.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShopMsgReceiver);

namespace {

// The same period twice: as the timer's interval and as the whole seconds taken off at each tick.
// Change both together, or the countdown runs faster or slower than real time.
constexpr float kTickSeconds = 5.0f;
constexpr int32_t kTick = 5;

bool Is(uint8_t storeType, ShopType type) { return storeType == ToWire(type); }

// The campaign store, opened and set up when it is closed; null when it cannot be opened.
CampaignShopUIPanel* CampaignStore() {
    if (CampaignShopUIPanel* open = CampaignShopUIPanel::Instance()) return open;
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* panel = ui ? ui->OpenUI("CampaignShopUIPanel", false, {}, false) : nullptr;
    CampaignShopUIPanel* store = panel ? panel->gameObject()->GetComponent<CampaignShopUIPanel>() : nullptr;
    // Only a window opened just now is set up here; one already open was returned above unchanged.
    // Callers can therefore fill the result straight away once they have checked it for null.
    if (store) store->InitCommponent();
    return store;
}

void StartCountDown(const QueryStoreResp& reply) {
    if (NotifyManager* notify = NotifyManager::Instance.get())
        notify->mNormalShopRefreshTime =
            ShopMsgReceiver::SecondsUntil(reply.getRefreshTime(), GlobalData::get_Instance().GetSystemTime());
    if (auto timers = TimerManager::Instance()) {
        // The previous timer goes before one is added under the same name, so the five-second beat
        // starts afresh together with the new remaining time.
        timers->Destroy(ShopMsgReceiver::kRefreshTimer, false);
        timers->AddTimerRepeat(ShopMsgReceiver::kRefreshTimer, kTickSeconds,
                               TimerManager::TimerManagerHandler(&ShopMsgReceiver::NormalShopRefreshTime));
    }
}

}  // namespace

void ShopMsgReceiver::Awake() {
    Client::NetMessageRegist(ShopMsgSender::SERVER_QUERY_STORE_RESP, &ShopMsgReceiver::OnRespQueryStore);
    Client::NetMessageRegist(ShopMsgSender::SERVER_REFRESH_STORE_RESP, &ShopMsgReceiver::OnRespRefreshStore);
    Client::NetMessageRegist(ShopMsgSender::SERVER_BUY_STORE_RESP, &ShopMsgReceiver::OnRespBuyStore);
    Client::NetMessageRegist(ShopMsgSender::SERVER_QUERY_STORE_OPEN_RESP, &ShopMsgReceiver::OnRespQueryStoreOpen);
    Client::NetMessageRegist(ShopMsgSender::SERVER_BUY_SHOP_RESP, &ShopMsgReceiver::OnRespBuyShop);
}

// Both times are in milliseconds, the result is in whole seconds cut toward zero: 12500 ms ahead
// gives 12, 500 ms past gives 0, 3000 ms past gives -3. The difference is held to the int32 range
// before the division, so the result stays within 2147483 seconds either way, about 24.8 days.
int32_t ShopMsgReceiver::SecondsUntil(int64_t refreshTime, int64_t now) {
    int64_t ms = 0;
    // When the subtraction overflows, ms holds a wrapped value of no use. Comparing the operands
    // recovers the sign, and the limit on that side takes its place.
    if (__builtin_sub_overflow(refreshTime, now, &ms))
        ms = refreshTime < now ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    const int64_t held = std::clamp<int64_t>(ms, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(held) / 1000;
}

void ShopMsgReceiver::OnRespQueryStore(int32_t id, const void*, std::shared_ptr<MessageBody> args) {
    auto resp = ModeSucceeded<QueryStoreResp>(id, args);
    if (!resp) return;
    const uint8_t type = resp->getStoreType();
    // The general shop window gets the reply for every store type; the windows below are reached
    // only for their own type.
    if (ShopPanel* window = ShopPanel::Instance()) window->QueryStoreSuccess(resp);
    if (Is(type, ShopType::Club))
        if (GuildUIPanel* guild = GuildUIPanel::Instance()) guild->ShowShopInfo(resp);
    if (Is(type, ShopType::Pvp))
        if (AsyncPvpUIPanel* arena = AsyncPvpUIPanel::get_Instance()) arena->RefreshShopData(resp);
    if (Is(type, ShopType::SyncPvp)) {
        // Stored whether or not the arena window is open, so the latest shop data is there for
        // later use.
        SyncPvpData::Instance().syncPvpShopData = resp;
        if (SyncPvpPanel* arena = SyncPvpPanel::Instance()) {
            arena->InitShopPanel(resp);
            arena->SetMoneyLabel(std::to_string(resp->getCurrencyNum()));
        }
    }
    if (Is(type, ShopType::EquipShop))
        if (EquipMeltingUIPanel* melting = EquipMeltingUIPanel::get_Instance())
            melting->SetShopInfo(resp->getCurrencyNum(), resp->getRefreshTime(), resp->getList());
    // The one store whose window is opened by the reply itself; the others are filled only if they
    // already exist.
    if (Is(type, ShopType::Campagin))
        if (CampaignShopUIPanel* campaign = CampaignStore()) campaign->InitData(resp);
    if (Is(type, ShopType::Normal)) StartCountDown(*resp);
}

// Runs at each tick. Zero still counts as waiting, so the query goes out on the first tick that
// brings the value below zero: from 12 it goes 7, 2, -3 and asks after 15 seconds; from 10 it goes
// 5, 0, -5 and also asks after 15. The request thus leaves shortly after the refresh time, not
// before it.
void ShopMsgReceiver::NormalShopRefreshTime() {
    NotifyManager* notify = NotifyManager::Instance.get();
    if (!notify) return;
    notify->mNormalShopRefreshTime -= kTick;
    if (notify->mNormalShopRefreshTime >= 0) return;
    ShopMsgSender::QueryStore(ToWire(ShopType::Normal));
    // Stops the ticking so that one countdown sends one query. The timer comes back through
    // StartCountDown when the normal store's reply arrives.
    if (auto timers = TimerManager::Instance()) timers->Destroy(kRefreshTimer, false);
}

void ShopMsgReceiver::OnRespRefreshStore(int32_t id, const void*, std::shared_ptr<MessageBody> args) {
    auto resp = ModeSucceeded<RefreshStoreResp>(id, args);
    if (!resp) return;
    // The role's resources change even with no shop window open; the window is told afterwards, so
    // it can already read the new amount.
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    if (ShopPanel* window = ShopPanel::Instance())
        window->UpdateOtherShopSource(resp->getStoreType(), resp->getSourceType(), resp->getSourceChange());
}

void ShopMsgReceiver::OnRespBuyStore(int32_t id, const void*, std::shared_ptr<MessageBody> args) {
    auto resp = ModeSucceeded<BuyResp>(id, args);
    if (!resp) return;
    const uint8_t type = resp->getStoreType();
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    if (ShopPanel* window = ShopPanel::Instance()) {
        // BuySuccess receives only the type, item and number, so the whole reply is handed over
        // first. The two arena shops below follow the same order.
        window->SetQueryResp(resp);
        window->BuySuccess(type, resp->getStoreItemId(), resp->getBuyNum());
    }
    // No type test here: this arena's shop hears of every purchase and gets the store type along
    // with it, while the windows after it are reached only for their own store.
    if (AsyncPvpUIPanel* arena = AsyncPvpUIPanel::get_Instance()) {
        arena->shop.SetQueryResp(resp);
        arena->shop.BuySuccess(type, resp->getStoreItemId(), resp->getBuyNum());
    }
    if (Is(type, ShopType::SyncPvp))
        if (SyncPvpPanel* arena = SyncPvpPanel::Instance()) {
            arena->shop.SetQueryResp(resp);
            arena->shop.BuySuccess(type, resp->getStoreItemId(), resp->getBuyNum());
        }
    // Uses Instance() and not CampaignStore(), so a purchase reply does not reopen a campaign
    // window closed in the meantime.
    if (Is(type, ShopType::Campagin))
        if (CampaignShopUIPanel* campaign = CampaignShopUIPanel::Instance()) campaign->BuySuccess(resp);
    if (Is(type, ShopType::EquipShop))
        if (EquipMeltingUIPanel* melting = EquipMeltingUIPanel::get_Instance()) melting->ExchangeSuc();
    if (Is(type, ShopType::Club))
        if (GuildUIPanel* guild = GuildUIPanel::Instance()) guild->BuySuccess(type, resp->getStoreItemId(), resp->getBuyNum());
}

void ShopMsgReceiver::OnRespQueryStoreOpen(int32_t id, const void*, std::shared_ptr<MessageBody> args) {
    auto resp = ModeReply<QueryShopResp>(id, args);
    if (!resp) return;
    // The result is tested here: any code but 1 goes to ClientErrors and leaves the window as it
    // was.
    if (resp->getResult() != 1) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    if (ShopPanel* window = ShopPanel::Instance()) window->SetShopOpen(resp);
}

void ShopMsgReceiver::OnRespBuyShop(int32_t id, const void*, std::shared_ptr<MessageBody> args) {
    auto resp = ModeReply<BuyShopResp>(id, args);
    if (!resp) return;
    // Returning here keeps a refused purchase from touching the role's resources or the window;
    // both are updated only for result 1.
    if (resp->getResult() != 1) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    if (ShopPanel* window = ShopPanel::Instance())
        window->BuyShopSuccess(resp->getShopType(), resp->getSourceType(), resp->getSourceChange());
}

}  // namespace game
