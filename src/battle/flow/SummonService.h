#pragma once
// SummonService: a summoning skill puts its summon next to the caster: copies of the caster
// (type 1), monster armies (type 2) or battle triggers (type 3), at random points in front of
// the caster's hero clamped to the walkable ground. Static operations, no state; draws use the
// engine's shared random generator, so one seed gives the same summons on any machine.
// Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/WarriorData.h"
#include "platform/engine/Math.h"

namespace game {

struct SummonXMLInfo;
class Warrior;

class SummonService {
public:
    // Position draws allowed per position asked before the search gives up (points clamped
    // against a wall may coincide; exact repeats are refused). A bound on draws rather than on
    // elapsed time: a search that cannot find its points never holds the frame for seconds, and
    // one seed gives the same points on any machine.
    static constexpr int kDrawsPerPosition = 16;

    // Summons the Summon row summonNo for the caster with the skill (its level L grows the
    // summon). A missing row or a type other than 1 to 3 does nothing.
    static void summon(Warrior* warrior, const std::string& summonNo, const WarriorSkill& warriorSkill);
    // Up to num distinct points: each within 90 degrees of the hero's facing, 3.0 to range away
    // before clamping. Fewer come back when the draws run out.
    static std::vector<engine::Vector3> generatePosition(Warrior* warrior, int num, float range);
    // HP and attack values of the record times 1 + value + eachLevelValue * (L - 1), every
    // skill at level L. No record: none.
    static std::optional<WarriorData> summonGrowUp(const WarriorData* warriorData, const WarriorSkill& warriorSkill,
                                                   const SummonXMLInfo& xmlInfo);
};

}  // namespace game
