#pragma once
// The battle record of one army of a fight reply's side, as the arena-type fights and the mine
// fights build it: the army's values, its hero row's fields, the arm's soldiers, the colour of
// its awakening grade and its stars. Placement, naming and skills are the caller's.
#include "battle/flow/WarriorData.h"

namespace game {

class FightArmyDataInfo;
struct HeroInfo;

WarriorData FightArmyRecord(const FightArmyDataInfo& army, const HeroInfo& hero, ESide side);

}  // namespace game
