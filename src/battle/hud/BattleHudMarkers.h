#pragma once
// Two markers of the battle panel that the stage controller drives:
// - NavgationArrow (on "arrows/navigation"): the arrow that points the player's hero at a
//   monster or a check point. StartShowNavArrow shows it (ShowArrow true) until HideNavArrow,
//   which the battle event m_hideNavArrow also reaches. It follows the hero in Update: centre
//   radiusFromPlayer units from the hero toward the target, turned to face it.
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

class NavgationArrow : public engine::Behaviour {
public:
    enum class NavType { Monster = 0, CheckPoint = 1 };
    static constexpr int radiusFromPlayer = 5;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void StartShowNavArrow(Warrior* monster);
    void StartShowNavArrow(engine::Vector3 targetPos);
    void HideNavArrow();
    bool get_ShowArrow() const { return m_bShowArrow; }

    engine::Ref<engine::Transform> m_tranNav;  // the arrow (the object's first child, else itself)
    Warrior* m_warMonster = nullptr;
    engine::Vector3 m_checkPointPos;
    bool m_bShowArrow = false;
    NavType mNavType = NavType::Monster;
    engine::Vector3 monsterWorldPoint;

private:
    void Show();
    bool listening_ = false;
};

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
