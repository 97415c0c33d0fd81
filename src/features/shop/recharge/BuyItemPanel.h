#pragma once
// BuyItemPanel: the quantity window of a VIP welfare item. Init fills it for one item and its
// purchase rule: "Item_shop" with the item's name, a count of 1 and the price of the next
// purchase. The plus and minus buttons ("RealPanel/BtnAdd", "RealPanel/BtnMinus") change the
// count within what the player's VIP level still allows (and the rule still prices); the label
// "RealPanel/Price" shows the summed price of those purchases. The buy button
// ("RealPanel/BtnBuy") sends 0xA593 {rule, count} when the gold suffices, else shows
// "gold_not_enough"; "RealPanel/BtnClose" closes it. Main thread only.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UILabel;
class UIButton;
}  // namespace widgets

namespace game {

struct VIPItemBuyRule;

class BuyItemPanel : public engine::Behaviour {
public:
    void Awake() override;
    // Nothing for an item of 0 or less, or one without a name.
    void Init(int32_t itemId, int32_t itemNo, int32_t buyCount);
    // Shows `itemCount` and the summed price of the purchases after `buyCount`, and the state of
    // the plus and minus buttons.
    void GetItemPrice(int32_t itemCount, int32_t buyCount);
    void OnAdd(engine::GameObject* go);
    void OnMinus(engine::GameObject* go);
    void Buy(engine::GameObject* go);
    void Close(engine::GameObject* go);

    int32_t totalPrice() const { return mTotalPrice; }

    engine::Ref<widgets::UILabel> mBuyItemDes;
    engine::Ref<widgets::UILabel> mBuyItemCount;
    engine::Ref<widgets::UILabel> mPrice;
    engine::Ref<widgets::UIButton> mAddButton;
    engine::Ref<widgets::UIButton> mMinusButton;
    int32_t mItemId = 0;
    int32_t mItemNo = 0;
    int32_t mVipLevel = 0;
    int32_t mCurBuyItemCount = 0;
    int32_t mYetBuyItemCount = 0;
    const VIPItemBuyRule* mRule = nullptr;

private:
    // Whether one more purchase after `bought` is allowed and priced.
    bool CanBuyAfter(int32_t bought) const;
    int32_t mTotalPrice = 0;
};

}  // namespace game
