#pragma once
// BuyItemPanel: the item purchase pop-up of the VIP welfare page. Init fills it for one item:
// "Item_shop" with the item's name, a count of 1, the item's purchase rule and the price. Every
// unit has its own price by the units bought before (the rule's price list), and the units
// allowed in total come from the rule's VIP list at the VIP level taken when filled. The add
// and subtract buttons change the count within that allowance; the cost label shows the sum of
// the chosen units' prices. With nothing allowed only the add button is disabled and the labels
// keep what they show. A VIP level or a unit beyond the rule's lists counts as none (no
// allowance; a sum that ends there), logged once.
//
// Confirm sends 42387 {no, num} (sound 200068, no wait panel) when the gold the role had when
// the pop-up started covers the total, else shows "gold_not_enough"; the welfare page's reply
// closes the pop-up. Cancel closes it (sound 200068).
//
// Parts under "RealPanel/Info": "Buy/DesLabel", "Buy/AddButton", "Buy/DecButton" (each with a
// "Background" sprite: white enabled, grey disabled), "Buy/CostLabel", "Buy/CountLabel",
// "Buttons/ConfirmButton", "Buttons/CancelButton". Main thread only.
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UILabel;
class UIEventListener;
}  // namespace widgets

namespace game {

struct VIPItemBuyRule;

class BuyItemPanel : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    // Nothing for an item of 0 or less; `buyCount` is the units bought before.
    void Init(int32_t itemId, int32_t itemNo, int32_t buyCount);
    // Shows `itemCount` units after `buyCount` bought: their summed price, the count and the
    // count buttons' looks.
    void GetItemPrice(int32_t itemCount, int32_t buyCount);
    // Switches a count button's behaviour, collider and look; an enabled one calls ChangeCount.
    void EnableButton(widgets::UIEventListener* button, bool enable);
    void ChangeCount(engine::GameObject* go);
    void Buy(engine::GameObject* go = nullptr);
    void Cancel(engine::GameObject* go = nullptr);

    int32_t totalPrice() const { return mTotalPirce; }

    engine::Ref<widgets::UILabel> mBuyItemDes;
    engine::Ref<widgets::UIEventListener> mBuyItemAddCount;
    engine::Ref<widgets::UIEventListener> mBuyItemDecCount;
    engine::Ref<widgets::UILabel> mBuyItemCost;
    engine::Ref<widgets::UILabel> mBuyItemCount;
    engine::Ref<widgets::UIEventListener> mBuyItemConfirm;
    engine::Ref<widgets::UIEventListener> mBuyItemCancel;
    int32_t mItemId = 0;
    int32_t mItemNo = 0;
    int32_t mVipLevel = 0;
    int32_t mCurBuyItemCount = 0;
    int32_t mYetBuyItemCount = 0;
    int32_t mCurCoin = 0;
    int32_t mTotalPirce = 0;
    const VIPItemBuyRule* mRule = nullptr;

private:
    // The rule's entry at `index`, or 0 beyond the list (logged once per pop-up).
    int32_t Entry(const char* list, const std::vector<int32_t>& values, int64_t index);
    bool mLoggedBeyond = false;
};

}  // namespace game
