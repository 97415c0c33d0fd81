#pragma once
// LookAtCamera: a billboard; its object faces the same way as the main camera so that text on
// it reads straight. Type OnUpdate turns after every frame's moves; OnEnable and Manual turn
// only when another component calls Look(). Prefab property: "type" (0, 1, 2).
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

namespace game {

class LookAtCamera : public engine::Behaviour {
public:
    enum class Type { OnUpdate = 0, OnEnable = 1, Manual = 2 };
    Type type = Type::OnUpdate;
    engine::Ref<engine::Transform> target;         // the camera
    engine::Ref<engine::Transform> thisTransform;  // the object turned

    void Look();
    void Start() override;
    void LateUpdate() override;
    void Deserialize(const engine::Properties& properties) override;
};

}  // namespace game
