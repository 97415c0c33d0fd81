#pragma once
// AsyncPvpShop: the store tab of the arena screen (store type 1) and of the real-time arena
// panel (store type 5), a plain controller on the screen's shop pane. It lays out one store
// reply as a grid of items, counts down to the store's automatic refresh (then asks for its
// own store again), offers the paid refresh, buys and opens item details.
//
// Pane (paths under the pane, each may be missing: the steps using it skip):
//   "LabelRemainTime" (TimeRecount)  the refresh count-down
//   "ButtonRefresh"                   the paid refresh
//   "ShopItems/Item"                  the item template, beside it "ShopItems/ScrollView" and
//                                     "ShopItems/ScrollView/Grid"
// An item: "LabelName" (with "Sprite", its background), "ItemParent" (the icon cell),
// "LabelExplain", "LabelCost" (with "Sprite", the cost keyword's icon), "LabelCount",
// "ButtonBuy", "Empty" (the sold-out mark).
//
// Each item is named by five fields joined by "-": id, costNum, itemNo, itemNum and 1 when sold
// out (else 0); its icon cell bears the same name. The handlers read the fields back.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UILabel;
}

namespace game {

class QueryStoreResp;
class BuyResp;

class AsyncPvpShop {
public:
    // An item's name read back: false (logged) when it is not five numbers joined by "-".
    struct ItemName {
        int32_t id = 0;
        int32_t costNum = 0;
        int32_t itemNo = 0;
        int32_t itemNum = 0;
        int32_t soldOut = 0;
    };
    static bool ParseItemName(const std::string& name, ItemName& out);
    static std::string MakeItemName(int32_t id, int32_t costNum, int32_t itemNo, int32_t itemNum, bool soldOut);

    // Without a pane (tests of the records alone) only the stored reply is kept.
    explicit AsyncPvpShop(uint8_t type, engine::Transform* tran = nullptr);
    // The widgets' handlers hold this object: it stays where it was made.
    AsyncPvpShop(const AsyncPvpShop&) = delete;
    AsyncPvpShop& operator=(const AsyncPvpShop&) = delete;
    // Finds the widgets under the pane and hooks "ButtonRefresh"; a second call rebinds.
    void Init(engine::Transform* tran);

    // The label component of the named child of parent, or null.
    static widgets::UILabel* GetUILabel(engine::Transform* parent, const std::string& labelName);

    // Redraws the grid from queryResp: the refresh count-down, one item per store item in order,
    // the grid laid out again and the scroll view reset. Nothing without a reply.
    void SetShopData();
    // Keeps reply as queryResp, then SetShopData.
    void SetShopData(std::shared_ptr<QueryStoreResp> reply);
    // Restarts the refresh count-down from queryResp.refreshTime; at zero the tab asks for its
    // own store type once.
    void SetRefreshTime();
    // A purchase of this tab's store type: the first item with the reply's id gains its units
    // bought, the currency its change (also when no item matched, logged).
    void SetQueryResp(std::shared_ptr<BuyResp> resp);
    // A purchase of this tab's type: the grid item of that id shows what is left, its sold-out
    // state and name, the screen's currency label the stored amount, and the gained item opens.
    void BuySuccess(uint8_t type, int32_t itemId, int32_t buyNum);

    // ---- buttons ----
    void OnCheckHandler(engine::GameObject* go);   // the icon: item details
    void DoBuyHandler(engine::GameObject* go);     // the buy button (or the item)
    void OnRefreshHandler(engine::GameObject* go); // the refresh dialog "pvpshop_1"
    void EnterRefresh();                           // the dialog's OK: the cost, then 0xA103

    uint8_t shopType;
    std::shared_ptr<QueryStoreResp> queryResp;

    // Every purchase reply given to the tab, of any store type (the store receiver's calls).
    struct Bought {
        uint8_t storeType;
        int32_t storeItemId;
        int32_t buyNum;
    };
    std::vector<Bought> bought;

private:
    engine::Transform* Pane(const char* path) const;
    std::string RefreshCost() const;

    engine::Ref<engine::Transform> root_;
    engine::Ref<engine::Transform> itemPrefab_;
    engine::Ref<engine::Transform> itemGrid_;
    engine::Ref<engine::Transform> scrollView_;
};

}  // namespace game
