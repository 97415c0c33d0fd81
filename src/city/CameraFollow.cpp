/*
 * Places the camera from the target's position and the camera's own facing, in LateUpdate; without
 * a target, neither the camera nor the shadow light is touched.
 */
#include "city/CameraFollow.h"

#include "battle/render/ShadowLight.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CameraFollow);

void CameraFollow::Deserialize(const engine::Properties& properties) { distance = properties.GetFloat("distance", 0.0f); }

void CameraFollow::LateUpdate() {
    if (!target) return;
    // Facing (0, 0, 1) at distance 10, the camera stands 10 behind the target on z before offset
    // is added.
    transform()->set_position(target->position() - transform()->forward() * distance + offset);
    // The projected shadow follows the same figure.
    if (ShadowLight* light = ShadowLight::instance()) light->followTarget = target;
}

}  // namespace game
