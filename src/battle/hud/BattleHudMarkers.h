#pragma once
// A marker of the battle panel that the stage controller drives (the navigation arrow is
// NavgationArrow.h):
// - BossWarningEffect (on "AnchorCenter/BossWarning"): the boss-approach warning. StartWarning
//   starts its interface effect (the CommonUIEffectShow below it) and the "BossFight" music, then
//   after LIFECOUNT fixed-rate steps ends the effect and raises BossWarningEnd with the wave's
//   row. Without an interface effect the warning is logged and ends at once, so a boss wave
//   never waits for a warning nobody can show.
// Main thread only.
#include <cstdint>

#include "platform/engine/FixedUpdate.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Transform;
}

namespace game {

class Warrior;
class CommonUIEffectShow;
struct PassMonsterInfo;

class BossWarningEffect : public engine::FixedBehaviour {
public:
    static constexpr int LIFECOUNT = 60;

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void StartWarning(const PassMonsterInfo* info);
    void WarningEnd();
    bool IsOn() const { return m_IsEffectOn; }

    const PassMonsterInfo* m_PassMonsterInfo = nullptr;
    engine::Ref<CommonUIEffectShow> m_EffectShow;
    bool m_IsEffectOn = false;
    int m_LeftCount = 0;
};

}  // namespace game
