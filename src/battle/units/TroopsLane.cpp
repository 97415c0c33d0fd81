// The lane battles' unit AI (fight types 11 and 13): soldier and tower armies, AI heroes, and
// the retreat of a hero hit by a tower. The lane controller answers the target queries.
#include <algorithm>

#include "battle/flow/FightMain.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "features/pvp/AttackMutualManager.h"

namespace game {

namespace {

constexpr int kArmTypeStanding = 12;  // an arm type that never walks

bool Listed(const std::vector<Warrior*>& list, const Warrior* w) {
    return std::find(list.begin(), list.end(), w) != list.end();
}

}  // namespace

// Picks one of three behaviours on each call. The soldier and tower lists are tested before the
// hero list, so an army found in either gets the soldier logic even if it is also listed as a
// hero. A main hero, or an army in none of the lists, only runs the plain target search.
void Troops::AttackMutualLogic() {
    Warrior* army = GetWarrior();
    if (GetDeath() || !army || !FightMain::s_instance()) return;
    const AttackMutualManager& lane = AttackMutualManager::get_Instance();
    if (Listed(lane.m_listAttackSoldierWarriors, army) || Listed(lane.m_listAttackTowerWarriors, army)) {
        AttackMutualSoliderLogic();
    } else if (Listed(lane.m_listAttackHeroWarriors, army) && !army->getWarriorData().isMain) {
        AttackMutualHeroLogic();
    } else {
        searchAttackTarget(true);
    }
}

void Troops::AttackMutualSoliderLogic() {
    Warrior* army = GetWarrior();
    const AttackMutualManager& lane = AttackMutualManager::get_Instance();
    const bool walks = static_cast<int>(army->getWarriorData().miliType) != kArmTypeStanding;
    searchAttackTarget(false);
    if (army->getTargetAttackWarrior()) {
        // A unit that is attacking this army replaces the target just found. This happens only
        // when the search left a target, so an attacker alone doesn't stop the march to the
        // building below.
        if (Warrior* attacker = lane.GetAttackSelfArmyWarrior(army)) army->setTargetAttackWarrior(attacker);
        if (walks) MoveToAttackTarget();
        return;
    }
    // A standing arm still takes targets above but never receives a destination.
    if (!walks) return;
    if (Warrior* building = lane.GetNearestBuilding(army)) updateTargetPos(lane.GetNearestPoint(building), true, true);
}

bool Troops::isArriveBorthPos() const {
    const Warrior* army = GetWarrior();
    // The limit is on the squared distance, so 0.01 means within 0.1 units of the spawn point.
    return army && (GetPos() - army->getWarriorData().spawnPosition).sqrMagnitude() <= 0.01f;
}

void Troops::AttackMutualHeroLogic() {
    Warrior* army = GetWarrior();
    const AttackMutualManager& lane = AttackMutualManager::get_Instance();
    if (!lane.IsGameStart()) return;
    const WarriorData& d = army->getWarriorData();
    if (isEscape && isArriveBorthPos()) {
        // An escaped hero waits at its spawn point until both its own health and its soldiers'
        // health equal the full values. isEscape stays set here and is cleared only by the health
        // test further down.
        if (army->get_CurrHp() != d.hp || army->get_CurrSoldierHp() != d.soldierHp) return;
    }
    // A retreat outranks targets and health: nothing else is decided until the evacuation point is
    // reached.
    if (isRetreat) {
        if (!ArriveTarget()) return;
        isRetreat = false;
    }
    if (blockTargetAttack) {
        Warrior* target = army->getTargetAttackWarrior();
        // While the block holds, the hero neither searches nor moves. A dead target takes two
        // calls to get past: the first drops the target, the second finds none and lifts the
        // block, and the next call can search again.
        if (!target) blockTargetAttack = false;
        else if (!target->getTroops() || target->getTroops()->GetDeath()) army->setTargetAttackWarrior(nullptr);
        return;
    }
    if (army->get_CurrHp() >= d.hp * AttackMutualManager::HERO_HP_PARAMETER) {
        isEscape = false;
        searchAttackTarget(false);
        if (!army->getTargetAttackWarrior()) {
            if (Warrior* building = lane.GetNearestBuilding(army))
                updateTargetPos(lane.GetNearestPoint(building), true, true);
            return;
        }
        // Heroes in range come before soldiers in range. With neither, the target from the search
        // above stays.
        Warrior* preferred = lane.GetNearestHeroWarriorInRange(army);
        if (!preferred) preferred = lane.GetNearestSoldierWarriorInRange(army);
        if (preferred) army->setTargetAttackWarrior(preferred);
        MoveToAttackTarget();
        return;
    }
    isEscape = true;
    army->setTargetAttackWarrior(nullptr);
    // Walks to the spawn point's x and z but keeps the current height.
    updateTargetPos(engine::Vector3(d.spawnPosition.x, GetPos().y, d.spawnPosition.z), true, true);
}

void Troops::AttackMutualUnderAttackLogic(Warrior* attack) {
    Warrior* army = GetWarrior();
    if (!army || !attack || army->getWarriorData().isMain) return;
    const AttackMutualManager& lane = AttackMutualManager::get_Instance();
    if (!Listed(lane.m_listAttackHeroWarriors, army) || !Listed(lane.m_listAttackTowerWarriors, attack)) return;
    const WarriorData& tower = attack->getWarriorData();
    // A hero already attacking this tower stays to finish it at a tenth of its health or less:
    // with full health 5000, it stays at 500 and retreats at 501.
    if (army->getTargetAttackWarrior() == attack && attack->get_CurrHp() <= tower.hp * 0.1f) return;
    // AttackMutualHeroLogic clears this flag on arrival; until then isSkillRelease refuses too.
    isRetreat = true;
    updateTargetPos(lane.GetEvacuatePos(army, attack), true, true);
}

}  // namespace game
