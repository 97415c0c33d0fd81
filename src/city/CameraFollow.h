#pragma once
// CameraFollow: on the city camera, it keeps the camera behind the own role. So far the target
// (the own role's "LookatTarget") and the offset the camera mode sets; the following itself
// comes with the city's cameras.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace game {

class CameraFollow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;
};

}  // namespace game
