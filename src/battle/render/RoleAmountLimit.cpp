/*
 * Switches a city role's model on or off by the role's place in the scene data. Start subscribes
 * to the role-amount event and then runs the handler once itself, so the first state does not wait
 * for an event. The subscription ends when the handler no longer finds the role or when the
 * component is destroyed, whichever comes first.
 */
#include "battle/render/RoleAmountLimit.h"

#include "battle/render/GraphicsQualityManager.h"
#include "city/SceneData.h"
#include "battle/flow/MessageDispatcher.h"
#include "model/RoleData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "startup/GlobalData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RoleAmountLimit);

void RoleAmountLimit::Start() {
    MessageDispatcher::Instance().m_mainCityRoleAmountChanged +=
        MessageDispatcher::MainCityRoleAmountChanged(this, &RoleAmountLimit::MainCityRoleAmountChangedHandler);
    subscribed_ = true;
    MainCityRoleAmountChangedHandler();
}

void RoleAmountLimit::MainCityRoleAmountChangedHandler() {
    GraphicsQualityManager* quality = GraphicsQualityManager::instance();
    if (!quality || roleId == static_cast<int64_t>(RoleData::Instance().GetRoleId())) return;
    SceneData& scene = SceneData::Instance();
    engine::GameObject* role = scene.GetRoleObj(roleId);
    const int32_t index = scene.GetRoleIndex(roleId);
    if (!role || index == -1) {
        Unsubscribe();
        return;
    }
    engine::Transform* model = role->transform()->Find("Model");
    if (!model) return;
    // With a limit of 5, index 4 is shown and index 5 is hidden.
    const bool show = index < static_cast<int32_t>(quality->roleAmountLimit());
    if (model->gameObject()->activeSelf() != show) model->gameObject()->SetActive(show);
}

void RoleAmountLimit::OnDestroy() {
    if (!GlobalData::get_Instance().get_ApplicationIsQuit()) Unsubscribe();
}

void RoleAmountLimit::Unsubscribe() {
    // The handler may have unsubscribed already when OnDestroy runs; the flag turns the second
    // call into a no-op.
    if (!subscribed_) return;
    subscribed_ = false;
    MessageDispatcher::Instance().m_mainCityRoleAmountChanged -=
        MessageDispatcher::MainCityRoleAmountChanged(this, &RoleAmountLimit::MainCityRoleAmountChangedHandler);
}

}  // namespace game
