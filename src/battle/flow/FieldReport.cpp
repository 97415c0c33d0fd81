/*
 * Turns the running fight into text by walking the registry's army list and reading each army's
 * record, troops and target, without changing any of them.
 */
#include "battle/flow/FieldReport.h"

#include <cstdio>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "platform/engine/Time.h"

namespace game {

std::string DescribeTheField() {
    FightMain* fight = FightMain::s_instance();
    if (!fight) return {};
    BattleWarriors& registry = fight->getBattleWarriors();
    // One buffer serves the header and then each army in turn. snprintf cuts a line that is too
    // long for it, and such a line loses its line break as well.
    char line[320];
    std::snprintf(line, sizeof line, "field at %.1f s, battle state %d, %zu armies\n", engine::Time::time(),
                  static_cast<int>(fight->getCurrentBattleState()), registry.GetWarriorList().size());
    std::string out = line;
    for (const Warrior* army : registry.GetWarriorList()) {
        if (!army) continue;
        const WarriorData& d = army->getWarriorData();
        const Troops* troops = army->getTroops();
        const Warrior* target = army->getTargetAttackWarrior();
        // An army without troops still gets its line, with default positions and state -1.
        engine::Vector3 pos = troops ? troops->GetPos() : engine::Vector3();
        engine::Vector3 to = troops ? troops->GetTargetPos() : engine::Vector3();
        // Places are given as x and z, without the height. The last five %s take the target and
        // the four flags, so the arguments must keep this order.
        std::snprintf(line, sizeof line,
                      "  %s %s side %d kind %d state %d hp %.0f/%.0f reach %.1f-%.1f radius %.1f at (%.1f, %.1f) to (%.1f, %.1f) target %s%s%s%s%s\n",
                      d.armyId.c_str(), d.heroNo.c_str(), static_cast<int>(d.side), static_cast<int>(d.miliType),
                      troops ? static_cast<int>(troops->GetCurrentStateID()) : -1, d.curHp, d.hp, d.minAttackRange,
                      d.attackRange, d.modelRadius, pos.x, pos.z,
                      to.x, to.z, target ? target->getWarriorData().armyId.c_str() : "-",
                      d.isMain ? " main" : "", d.isBoss ? " boss" : "",
                      troops && troops->Auto ? " auto" : "", troops && troops->isBlockMove ? " blocked" : "");
        out += line;
    }
    return out;
}

}  // namespace game
