#pragma once
// OtherRoleClick: the tap on another player's figure ("other_" + role id). Within CLICK_RADIUS
// of the own role it opens the player menu "OtherRoleClickPanel" next to the figure, kept on
// screen (100 units from the left and right edges, 20 from the top and bottom).
#include "platform/engine/Behaviour.h"

namespace game {

class OtherRoleClick : public engine::Behaviour {
public:
    static constexpr float CLICK_RADIUS = 10.0f;

    void Start() override;
    void ClickOtherRole(engine::GameObject* go);
};

}  // namespace game
