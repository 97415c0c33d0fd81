#pragma once
// AIService: the rules of the AI table that an army's skills carry: whether a skill's condition
// holds now (chargeAI) and whom the skill is aimed at (setUseWarror). Leaders: the player's is
// the army the player controls, the red side's its first living boss; a blue army's own leader
// is the player's, any other army's the red one; the enemy leader is the other.
// "HP at most k %" is current HP <= hp * k / 100 in floating point.
//
// Also here: MyCompare (armies by current HP, ascending) and UnderAttackEffectService::KickBack
// (a knock-back with its effect). Static operations, no state; a missing row or army gives
// false and changes nothing. Main thread only.
#include <vector>

#include "platform/engine/Math.h"

namespace game {

struct AIXMLInfo;
class Warrior;

class AIService {
public:
    // Condition types 1 (own leader's HP at most parameter1 %), 2 (always), 6 (has a target),
    // 7 (own HP at most parameter1 % and above parameter2 %), 10 (chargeHpInCondition), 11 (an
    // enemy hero strictly inside lookRange); every other type false.
    static bool chargeAI(const AIXMLInfo* info, Warrior* warrior);
    // Some troop army of the own side with a living hero has HP at most parameter1 %.
    static bool chargeHpInCondition(const AIXMLInfo* aiInfo, Warrior* warrior);
    // Target rules 0 (own search), 1 (own leader), 2 (lowest HP of the own side), 3 (enemy
    // leader), other unchanged; then a target is held (blockTargetAttack).
    static void setUseWarror(const AIXMLInfo* aiInfo, Warrior* warrior);
    // The registry's own list: for a blue army blue (isEnemy false) or red (true); for any other
    // side the reverse. Empty outside a battle.
    static const std::vector<Warrior*>& getWarriorList(const Warrior* warrior, bool isEnemy);
    // The army with the lowest current HP whose hero lives (the earlier on ties), or null.
    static Warrior* getMinHpWarrior(const std::vector<Warrior*>& warriorList);

    static Warrior* OwnLeader(const Warrior* warrior);
    static Warrior* EnemyLeader(const Warrior* warrior);
};

struct MyCompare {
    // -1, 0 or 1 as a's current HP is below, equal to or above b's.
    static int Compare(const Warrior* a, const Warrior* b);
};

class UnderAttackEffectService {
public:
    // Effect "81006032" at the hero facing dir for 1.5 s; the hero knocked back to its position
    // + normalised dir * distance, clamped to the walkable ground.
    static void KickBack(Warrior* warrior, float distance, engine::Vector3 dir);
};

}  // namespace game
