#pragma once
// AttackMutualMoraleManager: the morale of both sides in the lane battles (fight types 11 and
// 13) and the player's morale in the defence fights (10 and 12). A death raises the killer
// side's morale by the Morale table's value for the kind of fight and the dead army's arm type,
// capped at 100, and announces the changed side through the morale event. In a defence fight
// only red armies killed by the player's main army count. Class-level state, main thread only.
#include "tables/BattleRows.h"

namespace game {

class Warrior;

class AttackMutualMoraleManager {
public:
    static constexpr float maxMorale = 100.0f;

    static void AddMorale(const Warrior* deathWarrior, MoraleInfo::FightType fightType);

    static inline float myselfMorale = 0;   // the blue side's (the player's)
    static inline float oppSelfMorale = 0;  // the red side's
};

}  // namespace game
