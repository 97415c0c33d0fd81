#pragma once
// Activity_XiaoFei: the accumulated-spending page of the standing-activity window: the recharge
// page's design on the Wonder rows of type 2, measured against the total spent.
#include "features/shop/activities/Activity_ChongZhi.h"

namespace game {

class Activity_XiaoFei : public Activity_ChongZhi {
protected:
    ActivityData::PersistentActivityUpdate& ListEvent() const override;
    int32_t CurrentGoalValue() const override;
    const char* TitleKey() const override { return "Activity_22"; }
    const char* ContentKey() const override { return "Activity_27"; }
};

}  // namespace game
