#pragma once
// OtherRoleCheckPanel: the other player's role panel (panel "OtherRoleCheckPanel"). So far what
// other screens use of it: the open panel (Instance) and closing it (CloseUI), which also
// forgets the hero being viewed, so that names and icons follow the player's own hero again.
#include "platform/engine/Behaviour.h"

namespace game {

class OtherRoleCheckPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "OtherRoleCheckPanel";

    // The open panel, or nullptr.
    static OtherRoleCheckPanel* Instance();

    // Closes the panel through the panel manager and clears the viewed hero; go may be null.
    void CloseUI(engine::GameObject* go);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
