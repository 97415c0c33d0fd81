#pragma once
// BossWarningEffect (on the battle panel's "AnchorCenter/BossWarning"): the boss-approach warning
// the stage controller starts. StartWarning starts its interface effect (the CommonUIEffectShow
// below it), keeps the wave's row and plays the "BossFight" music without clearing other sounds,
// then counts LIFECOUNT physics steps: the warning ends on the 61st step after the start, ending
// the effect and raising BossWarningEnd with the row. A second start before the end restarts the
// count, so one end event follows. Physics steps stop at time scale 0, so a pause holds it.
// Without an interface effect there is no music and no count, but the warning is logged and
// ends at once, so a boss wave never waits for a warning nobody can show.
// Main thread only.
#include "platform/engine/FixedUpdate.h"
#include "platform/engine/Object.h"

namespace game {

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
