// The hero's gate for releasing its army's chosen skill.
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "tables/BattleRows.h"

namespace game {

// Answers whether the current skill may fire now, but a refusal can also change state: it may lift
// blockTargetAttack or send the troops walking. PVP needs only the checks before the battle state
// test, while PVE adds the repeat, target and distance checks.
bool Troops::isSkillRelease() {
    Warrior* army = GetWarrior();
    if (!army || isEscape || isRetreat || !army->currentSkill) return false;
    const std::shared_ptr<WarriorSkill> skill = army->currentSkill;
    const CSVSkillInfo* row = skill->csvSkillInfo;
    if ((isSilent || isSwim) && !(row && row->ignoreControlRelease)) {
        blockTargetAttack = false;
        return false;
    }
    Warrior* target = army->getTargetAttackWarrior();
    const bool needsTarget = row && row->needObject == 1;
    if (target && needsTarget) {
        int kind = static_cast<int>(target->getWarriorData().miliType);
        // This stands before the battle state test, so these three kinds are refused in PVP as
        // well.
        if (kind == 8 || kind == 9 || kind == 10) return false;
    }
    FightMain* root = FightMain::s_instance();
    auto state = root ? root->getBattleWarriors().GetBattleState() : BattleWarriors::BattleState::None;
    if (state == BattleWarriors::BattleState::PVP) return true;
    if (state != BattleWarriors::BattleState::PVE) return false;
    if (army->isSkillRepeat(skill->skillNo)) return false;
    // Past this line row can't be null, because needsTarget is true only with a row; the distance
    // test relies on that.
    if (!needsTarget) return true;
    if (!target || !target->getTroops()) return false;
    Troops* other = target->getTroops();
    if (other->GetDeath()) {
        blockTargetAttack = false;
        return false;
    }
    if (engine::Vector3::Distance(GetPos(), other->GetPos()) <= static_cast<float>(row->distance)) return true;
    // Out of range, the troops are sent towards the target and the call refuses, so a later call
    // can succeed. With distance 6, a gap of 6.0 fires and 6.5 walks.
    updateTargetPos(SamplePosition(other->GetPos(), false), true, true);
    return false;
}

bool Troops::isSkillCanReleaseInPvp() {
    // No request is sent yet: a pending real-time skill is never answered as requested.
    return false;
}

}  // namespace game
