#pragma once
// ClickHeadInfo: the role information panel. So far what the role replies drive: redrawing
// stamina and energy, restarting the count-down to the next stamina point, going on after a
// successful name check (each counted until the panel's widgets exist) and showing or hiding
// the rename panel.
#include "platform/engine/Behaviour.h"

namespace game {

class ClickHeadInfo : public engine::Behaviour {
public:
    // The open panel, or nullptr.
    static ClickHeadInfo* get_Instance();

    void UpdateSpAndEnergy() { ++spAndEnergyUpdates_; }
    void SetThewCutDown() { ++thewCutDowns_; }
    // After a successful name check: confirm the cost when renamed before, then send the name.
    void changeNameOk() { ++changeNameOks_; }
    void SetChangeNamePanelVosible(bool visible) { changeNamePanelVisible_ = visible; }
    int changeNameOks() const { return changeNameOks_; }
    bool changeNamePanelVisible() const { return changeNamePanelVisible_; }
    int spAndEnergyUpdates() const { return spAndEnergyUpdates_; }
    int thewCutDowns() const { return thewCutDowns_; }

    void Awake() override;
    void OnDestroy() override;

private:
    int spAndEnergyUpdates_ = 0;
    int thewCutDowns_ = 0;
    int changeNameOks_ = 0;
    bool changeNamePanelVisible_ = false;
};

}  // namespace game
