#include "city/SceneRolePatrol.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SceneRolePatrol);

void SceneRolePatrol::SetAnimation() {
    engine::Transform* model = transform()->Find("Model");
    engine::Transform* hero = model && model->childCount() > 0 ? model->GetChild(0) : nullptr;
    animation = hero ? hero->gameObject()->GetComponentInChildren<engine::Animation>() : nullptr;
}

}  // namespace game
