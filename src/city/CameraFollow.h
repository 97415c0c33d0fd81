#pragma once
// CameraFollow: on the city camera; keeps it behind the own role: after every frame's moves the
// camera stands at target − forward × distance + offset. The city sets the target (the own
// role's "LookatTarget") and the offset (by camera mode). Prefab property: "distance".
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace game {

class CameraFollow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float distance = 0.0f;
    engine::Vector3 offset;

    void LateUpdate() override;
    void Deserialize(const engine::Properties& properties) override;
};

}  // namespace game
