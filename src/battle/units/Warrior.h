#pragma once
// Warrior: one army of a battle (a hero with its soldiers), and WarriorData, its record.
// So far only what the sound manager reads: the army's sound row, whether it is the player's
// main army, its side, its remaining soldier hit points and whether it attacks with combos.
// The battle grows both classes.
#include <string>

#include "battle/units/BattleEnums.h"

namespace game {

struct WarriorData {
    std::string sound;          // the army's WarriorSound row number
    bool isMain = false;        // the player's main army
    ESide side = ESide::SIDE_Blue;
    float curSoldierHp = 0;     // remaining soldier hit points
    bool isLoopAttack = false;  // attacks with a combo
};

class Warrior {
public:
    WarriorData warriorData;
    WarriorData& getWarriorData() { return warriorData; }
    const WarriorData& getWarriorData() const { return warriorData; }
};

}  // namespace game
