#include "city/CameraFollow.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CameraFollow);

void CameraFollow::Deserialize(const engine::Properties& properties) { distance = properties.GetFloat("distance", 0.0f); }

void CameraFollow::LateUpdate() {
    if (!target) return;
    transform()->set_position(target->position() - transform()->forward() * distance + offset);
}

}  // namespace game
