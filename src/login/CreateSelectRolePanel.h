#pragma once
// CreateSelectRolePanel: the role panel of the role scene. So far the confirm button's
// pressed flag, which keeps a second log-in or creation request from going out while one is
// answered, and which a refused log-in clears.
#include "platform/engine/Behaviour.h"

namespace game {

class CreateSelectRolePanel : public engine::Behaviour {
public:
    // The open role panel, or nullptr.
    static CreateSelectRolePanel* Instance();

    // Whether confirm was pressed and its request is still unanswered.
    bool hasClickOk() const { return hasClickOk_; }
    void SetHasClickOk() { hasClickOk_ = true; }
    // Clears the pressed flag: the confirm button works again.
    void SetHasNotClickOk() { hasClickOk_ = false; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool hasClickOk_ = false;
};

}  // namespace game
