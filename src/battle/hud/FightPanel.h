#pragma once
// FightPanel: the in-battle HUD on the root of the panel prefab "FightPanel", which the battle
// root opens when a battle scene wakes; it lives as long as the panel. So far what the battle
// set-up calls: hiding and showing the panel (its object's active flag) and the reset of its
// skill icons, counted until the skill bar joins it. Main thread only.
#include "platform/engine/Behaviour.h"

namespace game {

class FightPanel : public engine::Behaviour {
public:
    // The open panel's component, or null.
    static FightPanel* Instance();

    void Hide();
    void Show();
    void ResetSkillIcon();
    int skillIconResets() const { return skillIconResets_; }

private:
    int skillIconResets_ = 0;
};

}  // namespace game
