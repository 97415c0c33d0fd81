#pragma once
// SceneRolePatrol: makes another player's city object wander along the city's patrol route.
// So far the animation of the role's model, taken again when the model is rebuilt.
#include "platform/engine/Animation.h"
#include "platform/engine/Behaviour.h"

namespace game {

class SceneRolePatrol : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> animation;
    // Takes the Animation of the role's current model (under its "Model" child).
    void SetAnimation();
};

}  // namespace game
