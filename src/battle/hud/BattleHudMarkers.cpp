/*
 * Runs two battle markers: an arrow near the selected hero that points at a monster or a check
 * point, and a boss warning that lasts a fixed number of physics steps. The arrow is switched on
 * by a StartShowNavArrow call, placed anew in Update, and switched off by the dispatcher's hide
 * event or by its monster's death. The warning goes from StartWarning through the count in
 * FixedUpdate to WarningEnd, which hands the monster info on with the end event.
 */
#include "battle/hud/BattleHudMarkers.h"

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/AudioManager.h"
#include "core/Logger.h"
#include "core/MessageDispatcher.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "startup/GlobalData.h"
#include "ui/CommonUIEffectShow.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NavgationArrow);
ENGINE_REGISTER_COMPONENT(BossWarningEffect);

// ---- NavgationArrow ----

void NavgationArrow::Awake() {
    engine::Transform* t = transform();
    m_tranNav = t->childCount() > 0 ? t->GetChild(0) : t;
    // Without a child, m_tranNav is this component's own transform, which the later checks read as
    // "no arrow object". It is not deactivated, since that would also stop Update on this object.
    if (m_tranNav.get() != t) m_tranNav->gameObject()->SetActive(false);
    MessageDispatcher::Instance().m_hideNavArrow += MessageDispatcher::HideNavArrow(this, &NavgationArrow::HideNavArrow);
    listening_ = true;
}

void NavgationArrow::OnDestroy() {
    if (listening_)
        MessageDispatcher::Instance().m_hideNavArrow -=
            MessageDispatcher::HideNavArrow(this, &NavgationArrow::HideNavArrow);
    listening_ = false;
    m_warMonster = nullptr;
}

void NavgationArrow::StartShowNavArrow(Warrior* monster) {
    if (!monster) return;
    m_warMonster = monster;
    mNavType = NavType::Monster;
    Show();
}

void NavgationArrow::StartShowNavArrow(engine::Vector3 targetPos) {
    m_checkPointPos = targetPos;
    mNavType = NavType::CheckPoint;
    Show();
}

void NavgationArrow::Show() {
    // The flag and the object are switched on before the direct Update call, which places the
    // arrow in this same frame and hides it again at once if the monster is already dead.
    m_bShowArrow = true;
    if (m_tranNav && m_tranNav.get() != transform()) m_tranNav->gameObject()->SetActive(true);
    Update();
}

void NavgationArrow::HideNavArrow() {
    m_bShowArrow = false;
    m_warMonster = nullptr;
    if (m_tranNav && m_tranNav.get() != transform()) m_tranNav->gameObject()->SetActive(false);
}

void NavgationArrow::Update() {
    if (!m_bShowArrow || !m_tranNav) return;
    FightMain* root = FightMain::s_instance();
    Warrior* player = root ? root->getBattleWarriors().get_SelectedWarrior() : nullptr;
    const Troops* hero = player ? player->getTroops() : nullptr;
    if (!hero) return;
    engine::Vector3 target = m_checkPointPos;
    if (mNavType == NavType::Monster) {
        const Troops* m = m_warMonster ? m_warMonster->getTroops() : nullptr;
        if (!m || m->GetDeath()) {
            HideNavArrow();
            return;
        }
        target = m->GetPos();
    }
    engine::Vector3 dir = target - hero->GetPos();
    // Dropping the height keeps the arrow level: hero (0, 0, 0) and target (3, 5, 4) give the
    // direction (0.6, 0, 0.8). A hero exactly above or below the target has no direction, so the
    // arrow keeps its last place.
    dir.y = 0;
    if (dir.sqrMagnitude() <= 0) return;
    dir = dir.normalized();
    monsterWorldPoint = hero->GetPos() + dir * static_cast<float>(radiusFromPlayer);
    if (m_tranNav.get() == transform()) return;  // no arrow object to place
    m_tranNav->set_position(monsterWorldPoint);
    m_tranNav->set_rotation(engine::Quaternion::LookRotation(dir));
}

// ---- BossWarningEffect ----

void BossWarningEffect::Awake() { m_EffectShow = gameObject()->GetComponentInChildren<CommonUIEffectShow>(true); }

void BossWarningEffect::StartWarning(const PassMonsterInfo* info) {
    m_PassMonsterInfo = info;
    if (!m_EffectShow) {
        Logger::LogError("BossWarningEffect: no warning effect to show, the warning ends at once");
        // The end is announced even when nothing can be shown, so that listeners waiting for it
        // still go on.
        MessageDispatcher::Instance().FireBossWarningEnd(info);
        return;
    }
    m_EffectShow->DoStart();
    m_IsEffectOn = true;
    m_LeftCount = LIFECOUNT;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBgMusic("BossFight", false);
}

void BossWarningEffect::FixedUpdate() {
    if (!m_IsEffectOn) return;
    // Zero is tested before counting down: a count of 3 reaches 0 after three steps and the fourth
    // step ends the warning.
    if (m_LeftCount == 0) {
        WarningEnd();
        return;
    }
    --m_LeftCount;
}

void BossWarningEffect::WarningEnd() {
    m_IsEffectOn = false;
    if (m_EffectShow) m_EffectShow->DoEnd();
    MessageDispatcher::Instance().FireBossWarningEnd(m_PassMonsterInfo);
}

void BossWarningEffect::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    m_PassMonsterInfo = nullptr;
    if (m_EffectShow) m_EffectShow->DoEnd();
    m_EffectShow = nullptr;
}

}  // namespace game
