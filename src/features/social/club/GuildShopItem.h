#pragma once
// GuildShopItem: a row of the club window's exchange tab (store type 3), an item bought with
// club contribution. Children below the row: "Name", "Cost", "Count", "Content", "Limit"
// (labels), "NameBg" (the name's background sprite), "BuyBtn" (button, collider) with
// "BuyBtn/Label"; the item cell is made at (-260, 0, 0). The club level an item needs is its
// "GuildShop" row's `GuildLv` (a missing row counts as 0, logged). Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {
class UIEventListener;
class UILabel;
}  // namespace widgets

namespace game {

class StoreItemRe;

class GuildShopItem : public engine::Behaviour {
public:
    // The reply's record itself: purchases counted here show in the window's shopInfo too.
    std::shared_ptr<StoreItemRe> info;

    void InitInfo(std::shared_ptr<StoreItemRe> storeItemInfo);
    // `buyNum` more purchases: the units left and the button follow.
    void Refresh(int32_t buyNum);
    // Below the item's club level the tip "guildShopTishi0"; else 0xA105 (store 3, the item's id).
    void Buy(engine::GameObject* go);

    void Start() override;
    void OnDestroy() override;

    // The club level the item of that "GuildShop" row needs (0 for a missing row, logged).
    static int32_t RequiredLevel(int32_t position);

private:
    void GoToFind();
    void AddClickEvent();
    void ShowLeft();

    engine::Ref<widgets::UILabel> mName, mCost, mCount, mContent, mLimit;
    engine::Ref<widgets::UIEventListener> mButtonBuy;
};

// The exchange order: the lower required club level first; equal levels are unordered.
struct GuildShopItemCompare {
    static int Compare(const StoreItemRe& a, const StoreItemRe& b);
    bool operator()(const std::shared_ptr<StoreItemRe>& a, const std::shared_ptr<StoreItemRe>& b) const;
};

}  // namespace game
