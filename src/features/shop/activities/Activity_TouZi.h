#pragma once
// Activity_TouZi: the investment-plan page of the standing-activity window. Its texts come from
// Base "Condition301", "Condition300" (the VIP level the plan needs) and "Condition295" (the
// price); the buy button (0xB131) follows the plan state on every list event, and so does the VIP
// gate on buying and claiming, so a VIP level reached while the window is open makes the button
// usable at the next list event. Rows show the first reward only and their goal, a main hero
// level; no progress text.
#include <cstdint>

#include "features/shop/activities/Activity_ChongZhi.h"

namespace widgets {
class UIButton;
}  // namespace widgets

namespace game {

class Activity_TouZi : public Activity_ChongZhi {
public:
    void InitUIElements() override;
    void InitUI() override;
    void RefreshData(InfoList& list) override;
    void AddItem(engine::Transform* parent, int32_t index, const std::shared_ptr<PersistentActivityInfo>& info) override;
    void SetAwardBtnState(engine::GameObject* go, uint8_t state, const PersistentActivityInfo* info) override;
    void RefreshBuyBtnState(uint8_t isTouZiAvailable);
    void OnBuyBtnClick(engine::GameObject* go);

    // The VIP level of Base "Condition300" is reached (no row: no gate).
    static bool VipReached();

protected:
    ActivityData::PersistentActivityUpdate& ListEvent() const override;
    int32_t CurrentGoalValue() const override;

private:
    engine::Ref<widgets::UILabel> m_Content_2;
    engine::Ref<widgets::UILabel> m_CostLabel;
    engine::Ref<widgets::UILabel> m_BtnBuyLabel;
    engine::Ref<widgets::UIButton> m_BtnBuy;
};

}  // namespace game
