#pragma once
// CreateRoleWordShowPanel: a text panel of the role creation (panel "CreateRoleWordShowPanel")
// that closes itself 11 s after it started, unless it was closed before.
#include "platform/engine/Behaviour.h"

namespace game {

class CreateRoleWordShowPanel : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 11.0f;

    void CloseUI();
    void Start() override;
};

}  // namespace game
