#pragma once
// HeroTransparentBuilding: on the player's hero (in the city, the own role); it watches the line
// from the main camera to the hero so that buildings in the way can fade. So far it only takes
// its references at Start (camera transform, own transform, the "Building" layer); the line
// test and the fading buildings come with the building fade.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

namespace game {

class HeroTransparentBuilding : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> cameraTransform;  // the main camera's, when there is one
    engine::Ref<engine::Transform> thisTransform;
    int32_t layer = -1;  // index of "Building" (-1 while unnamed)
    int32_t count = 0;

    void Start() override;
};

}  // namespace game
