/*
 * Copies the main camera's facing to its object, looking the camera up in Start and again in Look
 * if there was none yet.
 */
#include "city/LookAtCamera.h"

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LookAtCamera);

void LookAtCamera::Deserialize(const engine::Properties& properties) {
    const int32_t value = properties.GetInt("type", 0);
    // Values other than 1 and 2 fall back to OnUpdate.
    type = value == 1 ? Type::OnEnable : value == 2 ? Type::Manual : Type::OnUpdate;
}

void LookAtCamera::Start() {
    if (engine::Camera* main = engine::Camera::main()) target = main->transform();
}

void LookAtCamera::LateUpdate() {
    if (type == Type::OnUpdate) Look();
}

void LookAtCamera::Look() {
    if (!target) {
        if (engine::Camera* main = engine::Camera::main()) target = main->transform();
    }
    if (!thisTransform) thisTransform = transform();
    // The camera's own axes are used, not the direction towards it, so billboards at different
    // places stay parallel.
    if (target && thisTransform) thisTransform->set_rotation(engine::Quaternion::LookRotation(target->forward(), target->up()));
}

}  // namespace game
