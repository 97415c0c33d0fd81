#pragma once
// SummonService: where a summoning army's summons appear. So far only the position search,
// which the real-time fight sender also uses to tell the fight server the summon points.
#include <vector>

#include "platform/engine/Math.h"

namespace game {

class Warrior;

class SummonService {
public:
    // Up to `num` distinct points around the army's hero: each a random distance from 3.0 to
    // `range` in a random direction within 90 degrees either side of the hero's facing, moved
    // to the nearest walkable point. The search gives up after 2 s of real time with the points
    // found so far (a cramped field can keep producing the same point). No hero: none.
    static std::vector<engine::Vector3> generatePosition(const Warrior& warrior, int num, float range);
};

}  // namespace game
