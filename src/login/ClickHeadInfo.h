#pragma once
// ClickHeadInfo: the role information panel. So far what the stamina and energy recovery
// drives: redrawing the two values and restarting the count-down to the next stamina point
// (both counted until the panel's widgets exist).
#include "platform/engine/Behaviour.h"

namespace game {

class ClickHeadInfo : public engine::Behaviour {
public:
    // The open panel, or nullptr.
    static ClickHeadInfo* get_Instance();

    void UpdateSpAndEnergy() { ++spAndEnergyUpdates_; }
    void SetThewCutDown() { ++thewCutDowns_; }
    int spAndEnergyUpdates() const { return spAndEnergyUpdates_; }
    int thewCutDowns() const { return thewCutDowns_; }

    void Awake() override;
    void OnDestroy() override;

private:
    int spAndEnergyUpdates_ = 0;
    int thewCutDowns_ = 0;
};

}  // namespace game
