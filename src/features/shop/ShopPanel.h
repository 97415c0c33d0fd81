#pragma once
// ShopPanel: the store window ("ShopPanel"). One window serves every store type; the general
// store (4) carries the black market (7) and the Turkish merchant (9) as two more tabs, shown
// while they are present, opened for good, or offered for opening by the VIP level. Other
// screens open it with UIMgr and then SetShopType(type); the type takes effect at Start.
//
// Paths: tabs "RealPanel/Info/TypeBtns/<type>" (children "BtnUp", "BtnDown"; "7" and "9" also
// "HasBuy"), "RealPanel/Window/BtnClose", "RealPanel/Info/ButtonRefresh",
// "RealPanel/Info/Own/SpriteCostType", "RealPanel/Info/Own/LabelCoin", "RealPanel/Info/LabelTime"
// (TimeRecount, children "Refresh" and "Leave"), "RealPanel/Info/ScrollView/Grid", the hidden
// goods row "RealPanel/Info/ItemObj", "EarlyZ_Mask".
//
// A goods row is named by its key "id-costNum-itemNo-itemNum-soldOut-costType"; the buy button
// and the purchase reply read the goods back from it. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class QueryStoreResp;
class BuyResp;
class QueryShopResp;

class ShopPanel : public engine::Behaviour {
public:
    enum class ShopType : int32_t {
        Pvp = 1,
        Campagin = 2,
        Club = 3,
        Normal = 4,
        SyncPvp = 5,
        Exploit = 6,
        BlackMarket = 7,
        EquipShop = 8,
        TurkShop = 9,
        AttackMutualShop = 10,
    };

    struct RowKey {
        int32_t id = 0;
        int32_t costNum = 0;
        int32_t itemNo = 0;
        int32_t itemNum = 0;
        int32_t soldOut = 0;
        int32_t costType = 0;
    };
    // A row key read back; nullopt (logged) when it is not six numbers joined by "-".
    static std::optional<RowKey> ParseRowKey(const std::string& key);
    static std::string MakeRowKey(const RowKey& key);

    static ShopPanel* Instance();
    // The type the window opens with (it outlives the window).
    static void SetShopType(int32_t type);
    // The open window's current type; the type set last when no window is open.
    static int32_t GetShopType();

    // The current type: the general store's selected tab (0 when none), else the window's type.
    int32_t GetCurShowShopType() const;
    // The current tab's cached reply, or null.
    QueryStoreResp* GetCurQueryResp() const;
    // The cached reply of a store type, or null.
    QueryStoreResp* GetCachedResp(int32_t storeType) const;

    // ---- calls from the store receiver ----
    void QueryStoreSuccess(std::shared_ptr<QueryStoreResp> reply);
    void SetShopOpen(std::shared_ptr<QueryShopResp> reply);
    void SetQueryResp(std::shared_ptr<BuyResp> reply);
    void BuySuccess(uint8_t type, int32_t storeItemId, int32_t buyNum);
    void UpdateOtherShopSource(int32_t storeType, uint8_t sourceType, int32_t sourceChange);
    void BuyShopSuccess(uint8_t respType, uint8_t sourceType, int32_t sourceChange);

    // A temporary shop's time is up: back to the general store's tab.
    void ShopClose();
    // A tab clicked: the opening offer, the departed shop, or the tab's goods.
    void ChangeType(engine::GameObject* go);
    // Buys a shop's permanent opening (type 7 or 9) once the gold is there.
    void BuyShop(int32_t type);
    void OnCloseHandler(engine::GameObject* go);
    void OnRefreshHandler(engine::GameObject* go);
    void EnterRefresh();
    void OnBuyHandler(engine::GameObject* go);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FindChildObjs();
    void ResetUI();
    void Init(QueryStoreResp& resp);
    void SetRefreshTime();
    // A present-only shop whose leave time has passed: the message, the tab hidden; true.
    bool JudgeShopClose(engine::GameObject* btn);
    void RepositionTabs();
    int TabIndexOf(int32_t storeType) const;
    void AddToCachedCurrency(uint8_t sourceType, int32_t change, int32_t exceptStoreType);
    std::string RefreshCost() const;

    std::array<engine::Ref<engine::GameObject>, 3> typeBtns;
    engine::Ref<engine::GameObject> closeBtn, refreshBtn, costSprite, coinCount, refreshTime, scrollView, itemPrefab,
        m_EarlyZMask;
    engine::Ref<engine::Transform> itemGrid;
    std::array<std::shared_ptr<QueryStoreResp>, 3> queryResps;
    bool found_ = false;
};

}  // namespace game
