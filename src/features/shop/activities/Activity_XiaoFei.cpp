/*
 * Plugs two sources into the recharge page's hooks: the type 2 list event and ActivityData's total
 * cost, which serves as goal progress.
 */
#include "features/shop/activities/Activity_XiaoFei.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Activity_XiaoFei);

ActivityData::PersistentActivityUpdate& Activity_XiaoFei::ListEvent() const {
    return ActivityData::get_Instance().m_PersistentActivityUpdateEvent_Type2;
}

int32_t Activity_XiaoFei::CurrentGoalValue() const {
    return ActivityData::get_Instance().get_TotalCostNum();
}

}  // namespace game
