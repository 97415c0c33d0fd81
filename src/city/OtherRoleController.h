#pragma once
// OtherRoleController: on another player's city object, it walks the role along a path. So far
// the model it animates, which the city hands it when the role's look is rebuilt.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

namespace game {

class OtherRoleController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> modelTran;
    // Takes the role's current model (the first child of its "Model").
    void SetModelTran();
};

}  // namespace game
