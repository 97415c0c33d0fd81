#pragma once
// BuffService: the property changes of a live buff on an army. addBuffValue applies the "on
// add" change of the buff's function code to the army's live record, removeBuffValue undoes it
// with exactly the amount that was stored in BuffInfo.value. These two serve callers that
// recompute a buff on a changed base (the skill-combination rules), with a buff that stays in
// its list.
//
// Covered: the stat codes (2 speed, 8 attack, 9 magicAttack, 10 defend, 11 magicDef,
// 16 immunityDamage, 17 crit, 27 skillCritAvo, 28 critAvo, 29 hit, 30 miss, 32 ad, 35 ad on
// the base speed, 38 reduceDamage). A stat change is V + base × P at the buff's level L, with
// V = value + (L − 1) × eachLevelValue and P = percent + (L − 1) × eachLevelPercent, single
// precision; base is the stat at the moment of the change. Other codes change nothing here.
// Main thread only.
namespace game {

class Warrior;
struct BuffInfo;

class BuffService {
public:
    static void addBuffValue(Warrior* source, Warrior* target, BuffInfo& buffInfo);
    static void removeBuffValue(Warrior* target, BuffInfo& buffInfo);
};

}  // namespace game
