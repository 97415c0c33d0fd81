#pragma once
// ShopPaymentData: what the recharge screen lists (card, table and server-sent packages with
// their tags and rewards), the player's VIP standing, the guard against two purchase checks at
// once, and the tabs other screens open the shops and the guild panel with. The package family
// has a validity flag, its cached list (refilled in place) and its update event. The VIP
// properties are static: code all over the client reads the level. Main thread only, except
// the in-progress flag, which the game connection's error event also clears.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/RecordClass.h"
#include "platform/engine/Delegate.h"
#include "tables/ActivityRows.h"
#include "tables/ItemRows.h"

namespace game {

class ChargeBoxRe;

// One package of the recharge list.
class PaymentPackageItemInfo {
public:
    // The reward text "amount:item;amount:item": each entry of exactly two parts becomes one
    // item (the amount as its min and max count); other entries, and amounts that are not
    // decimal integers (logged), are skipped.
    void UpdateRewardList(const std::string& data);

    PaymentConfigData m_ConfigData;  // a copy: a table reload never leaves it dangling
    uint8_t m_Tag1 = 0;
    uint8_t m_Tag2 = 0;
    std::vector<PropBagInfo::Item> m_RewardList;
};

class ShopPaymentData {
public:
    using PackageList = std::vector<std::shared_ptr<PaymentPackageItemInfo>>;
    using PaymentPackage_UpdateData = engine::Event<void(PackageList& dataList)>;
    using PaymentPackage_BuyCheck = engine::Event<void(int32_t buyId)>;

    // The first use also listens to the game connection's error event.
    static ShopPaymentData& Instance();

    // The flag, both card types and the list; the in-progress flag too, since no check reply
    // can come for a check of the forgotten role. Sale text, tabs, VIP values and handlers stay.
    void Clear();

    // The recharge-list reply (result 1), right after VIP_Update. Card packages by fixed product
    // numbers, the table's type-8 products (no tags when listed between commas in the sale
    // text), then the server's boxes with their rewards; sorted by Sequence. A number without a
    // product record is left out and logged.
    void PaymentPackage_UpdateCacheData(uint8_t cardType1, uint8_t cardType2, const std::string& onSaleString,
                                        const RecordList<ChargeBoxRe>* dataList);
    // The purchase check's answer (-1 after a failure): ends the check in progress.
    void PaymentPackage_BuyCheckUpdate(int32_t buyItemId);
    // Leaves only the table packages of type 8 in the list and raises the update.
    void ProtectMethod_OnlyShowBoxAndGold();

    bool get_PaymentPackage_IsInProgress() const { return PaymentPackage_IsInProgress.load(); }
    void set_PaymentPackage_IsInProgress(bool value) { PaymentPackage_IsInProgress.store(value); }

    int32_t get_OpenShopUIPanelTabIndex() const { return m_OpenShopUIPanelTabIndex; }
    void set_OpenShopUIPanelTabIndex(int32_t value) { m_OpenShopUIPanelTabIndex = value; }
    int32_t get_OpenAsyncPvpShopTabIndex() const { return m_OpenAsyncPvpShopTabIndex; }
    void set_OpenAsyncPvpShopTabIndex(int32_t value) { m_OpenAsyncPvpShopTabIndex = value; }
    int32_t get_OpenSyncPvpShopTabIndex() const { return m_OpenSyncPvpShopTabIndex; }
    void set_OpenSyncPvpShopTabIndex(int32_t value) { m_OpenSyncPvpShopTabIndex = value; }
    int32_t get_OpenGuildUIPanelTabIndex() const { return m_OpenGuildUIPanelTabIndex; }
    void set_OpenGuildUIPanelTabIndex(int32_t value) { m_OpenGuildUIPanelTabIndex = value; }

    // The player's VIP level; set by the log-in reply handler, raised by VIP_Update.
    static uint8_t get_CURRENT_VIP_LEVEL() { return currentVipLevel; }
    static void set_CURRENT_VIP_LEVEL(uint8_t value) { currentVipLevel = value; }
    // The level the VIP panel shows.
    static uint8_t get_NEXT_VIP_LEVEL() { return nextVipLevel; }
    static void set_NEXT_VIP_LEVEL(uint8_t value) { nextVipLevel = value; }
    static int32_t get_CHARGE_NUM() { return chargeNum; }
    static void set_CHARGE_NUM(int32_t value) { chargeNum = value; }
    static const std::string& get_VIP_PACKAGE_ISGET() { return vipPackageIsGet; }
    static void set_VIP_PACKAGE_ISGET(std::string value) { vipPackageIsGet = std::move(value); }

    // ---- fields ----
    PaymentPackage_UpdateData PaymentPackage_UpdateDataEvent;
    PaymentPackage_BuyCheck PaymentPackage_BuyCheckEvent;
    bool PaymentPackage_IsDataValid = false;
    uint8_t PaymentPackage_CardType = 0;
    uint8_t PaymentPackage_ExtraCardType = 0;
    std::string PaymentPackage_OnSaleString;
    std::atomic<bool> PaymentPackage_IsInProgress{false};
    PackageList PaymentPackage_DataList;

private:
    ShopPaymentData();
    static void OnGameConnectionError();
    // Adds the package of product `no` with no tags and no rewards; false (logged) without a
    // product record.
    std::shared_ptr<PaymentPackageItemInfo> AddPackage(int32_t no);

    int32_t m_OpenShopUIPanelTabIndex = 0;
    int32_t m_OpenAsyncPvpShopTabIndex = 0;
    int32_t m_OpenSyncPvpShopTabIndex = 0;
    int32_t m_OpenGuildUIPanelTabIndex = 0;

    static inline uint8_t currentVipLevel = 0;
    static inline uint8_t nextVipLevel = 0;
    static inline int32_t chargeNum = 0;
    static inline std::string vipPackageIsGet;
};

}  // namespace game
