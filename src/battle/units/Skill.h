#pragma once
// Skill: a skill in flight, released by an army and kept in its releaseSkillList until its
// state is SKILL_SID_DEATH. This is the part the army's skill control reads: the skill's table
// row and whether it was cut short. Flight, hits and areas join it with the skill units' logic.
// Main thread only.
#include "battle/units/Unit.h"
#include "tables/BattleRows.h"

namespace game {

class Skill : public Unit {
public:
    Skill(engine::GameObject* kGo, Warrior* kWarrior, const CSVSkillInfo* info) : Unit(kGo, kWarrior), skillInfo(info) {}

    const CSVSkillInfo* skillInfo = nullptr;  // borrowed from the table store
    bool isBreak = false;                     // cut short
};

}  // namespace game
