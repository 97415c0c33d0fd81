#pragma once
// HeroTransparentBuilding: on the player's hero (the main army's commander in battle, the own
// role in the city). Every sixth frame it casts the line from the main camera to the hero
// against the "Building" layer: the first building hit fades out (TransparentBuilding), the one
// faded before fades back when the line clears or another building takes its place.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

namespace engine {
class Collider;
}

namespace game {

class HeroTransparentBuilding : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> cameraTransform;  // the main camera's, when there is one
    engine::Ref<engine::Transform> thisTransform;
    int32_t layer = -1;  // index of "Building" (-1 while unnamed)
    engine::Ref<engine::Collider> currentCollider;
    int32_t count = 0;

    void InCollider();
    void OutCollider();
    void Start() override;
    void Update() override;
};

}  // namespace game
