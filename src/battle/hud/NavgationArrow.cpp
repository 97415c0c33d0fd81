/*
 * Keeps one arrow in the scene that points from the selected warrior's troops to a monster or a
 * fixed position. The two StartShowNavArrow overloads store the hero, the target and the kind of
 * target, then switch the arrow on; Update does the placing from that stored state each frame.
 * HideNavArrow clears the flag Update tests, and the dispatcher's m_hideNavArrow leads to the same
 * method. The arrow is made lazily by GetNavSprite and stays null until the first request.
 */
#include "battle/hud/NavgationArrow.h"

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "startup/GlobalData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NavgationArrow);

using engine::Vector3;

void NavgationArrow::Awake() {
    MessageDispatcher::Instance().m_hideNavArrow += MessageDispatcher::HideNavArrow(this, &NavgationArrow::OnHideNavArrow);
}

void NavgationArrow::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    MessageDispatcher::Instance().m_hideNavArrow -= MessageDispatcher::HideNavArrow(this, &NavgationArrow::OnHideNavArrow);
    // The copy hangs at the scene root, not under this object, so it would outlive the panel if it
    // were not destroyed here.
    if (m_tranNav) engine::Destroy(m_tranNav->gameObject());
}

engine::Transform* NavgationArrow::arrow() const { return m_tranNav.get(); }

// Hands the arrow back switched off, also when it was already showing; the caller switches it on
// after storing its target. Null when there is no child "Sprite".
engine::Transform* NavgationArrow::GetNavSprite() {
    if (!m_tranNav) {
        engine::Transform* sprite = transform()->Find("Sprite");
        if (sprite == nullptr) return nullptr;
        engine::GameObject* copy = engine::Instantiate(sprite->gameObject());
        copy->transform()->SetParent(nullptr, false);
        copy->transform()->set_localPosition(Vector3::zero);
        copy->transform()->set_localRotation(engine::Quaternion::identity);
        m_tranNav = copy->transform();
    }
    m_tranNav->gameObject()->SetActive(false);
    return m_tranNav.get();
}

namespace {
Warrior* Selected() {
    FightMain* root = FightMain::s_instance();
    return root ? root->getBattleWarriors().get_SelectedWarrior() : nullptr;
}
}  // namespace

void NavgationArrow::StartShowNavArrow(Warrior* monster) {
    engine::Transform* nav = GetNavSprite();
    // The hero is taken once, at the request. A later change of selection leaves the arrow with
    // the earlier hero until the next request.
    m_warPlayer = Selected();
    m_warMonster = monster;
    m_bShowArrow = true;
    if (nav) nav->gameObject()->SetActive(true);
    mNavType = NavType::Monster;
}

void NavgationArrow::StartShowNavArrow(const Vector3& targetPos) {
    engine::Transform* nav = GetNavSprite();
    m_warPlayer = Selected();
    m_checkPointPos = targetPos;
    m_bShowArrow = true;
    if (nav) nav->gameObject()->SetActive(true);
    mNavType = NavType::CheckPoint;
}

void NavgationArrow::HideNavArrow() {
    if (m_tranNav) m_tranNav->gameObject()->SetActive(false);
    m_bShowArrow = false;
}

void NavgationArrow::Update() {
    if (!m_bShowArrow || !m_tranNav) return;
    FightMain* root = FightMain::s_instance();
    if (root == nullptr || root->getBattleCameraManager() == nullptr) return;
    Troops* player = m_warPlayer ? m_warPlayer->getTroops() : nullptr;
    // Without troops on either end the arrow is neither moved nor hidden; it stays where the last
    // frame put it.
    if (player == nullptr) return;
    Vector3 target;
    if (mNavType == NavType::CheckPoint) {
        target = m_checkPointPos;
    } else {
        Troops* monster = m_warMonster ? m_warMonster->getTroops() : nullptr;
        if (monster == nullptr) return;
        target = monster->GetPos();
    }
    Vector3 from = player->GetPos();
    lookDirection = target - from;
    lookAtPos = target;
    monsterWorldPoint = from + Vector3(0, 1, 0);
    m_tranNav->LookAt(lookAtPos);
    Vector3 e = m_tranNav->eulerAngles();
    // LookAt supplies the heading; forcing x to 90 lays the sprite flat whatever the height of the
    // target.
    m_tranNav->set_eulerAngles(Vector3(90, e.y, e.z));
    // With the hero at (0,0,0) and the target at (10,0,0) the arrow stands at (5,1,0).
    m_tranNav->set_position(monsterWorldPoint + lookDirection.normalized() * static_cast<float>(radiusFromPlayer));
}

}  // namespace game
