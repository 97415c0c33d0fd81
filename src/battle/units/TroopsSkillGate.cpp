// The hero's skill gating in its least form: what the joystick needs to know before it drops a
// pending skill. The target range, the walk toward the target and the real-time skill request
// join these with the hero's skill logic.
#include "battle/flow/FightMain.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "tables/BattleRows.h"

namespace game {

namespace {

BattleState CurrentKind() {
    FightMain* root = FightMain::s_instance();
    return root ? root->getBattleWarriors().GetBattleState() : BattleState::None;
}

}  // namespace

bool Troops::isSkillRelease() {
    Warrior* army = GetWarrior();
    if (!army || isEscape || isRetreat || !army->currentSkill) return false;
    const CSVSkillInfo* row = army->currentSkill->csvSkillInfo;
    if ((isSilent || isSwim) && !(row && row->ignoreControlRelease)) {
        blockTargetAttack = false;
        return false;
    }
    switch (CurrentKind()) {
        case BattleState::PVE: return !army->isSkillRepeat(army->currentSkill->skillNo);
        case BattleState::PVP: return true;
        default: return false;
    }
}

bool Troops::isSkillCanReleaseInPvp() {
    // No request is sent yet: a pending real-time skill is never answered as requested.
    return false;
}

}  // namespace game
