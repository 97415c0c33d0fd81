#pragma once
// BuffService: the rules of buffs, timed effects on one army (Warrior::currBuffList) whose table
// row's function code `fun` decides what they do: a stat change on the army's live record, a
// flag on its commander (stun, silence, locked position, immunity to harm, cloaking, taunt), a
// dispel, a scale change of the hero model, or a behaviour at one of the combat hooks.
//
// Level terms: a buff at level L has V = value + (L - 1) * eachLevelValue and
// P = percent + (L - 1) * eachLevelPercent; a stat change is V + base * P with the stat's base
// read when the buff is applied; the amount is kept in BuffInfo::value and removal subtracts
// exactly that amount. Single-precision arithmetic throughout.
//
// Merging: a new buff meets every listed buff of the same function code; strictly stronger in
// both terms replaces it, equal in both only extends its remaining time to the new duration
// (never shortening it), anything else keeps the new buff out. Listeners of the add event see
// the new buff just before it is listed; removal raises its event while the buff is still
// listed, then drops it.
//
// Hooks and removal walks consider each buff present when they start exactly once, finding it
// again by its serial after every step: events, rebounds and removals change the list meanwhile.
// The four combat hooks act only in battles the registry runs as PVE; they change the pending
// hit they are given in place or queue new pending hits on Warrior::defendList.
//
// All operations are static; a missing army, buff or table row does nothing. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/flow/WarriorData.h"

namespace game {

class Warrior;

class BuffService {
public:
    // ---- adding ----
    // Adds or merges the buff on the target (the source is the caster; it may be the target).
    // A buff without its row gets the row of its number; none: nothing happens.
    static void addBuff(Warrior* source, Warrior* target, BuffInfo addBuff);
    // Admission: an army immune to buffs takes only "7000004"; an army immune to control
    // (a fun 12 buff) refuses fun 1, 3, 7 and 25. Missing army or buff: true.
    static bool canAdd(const Warrior* target, const BuffInfo& addBuff);

    // ---- removing ----
    // One listed buff: its change undone, its effects back to the pool, the remove events, then
    // out of the list. A buff no longer listed (same serial) does nothing.
    static void removeBuff(Warrior* target, const BuffInfo& buffInfo);
    static void removeBuff(Warrior* target, uint8_t fun);
    static void removeBuff(Warrior* target, const std::string& buffNo);
    static void removeBuffByType(Warrior* target, uint8_t type);
    static void removeAllBuff(Warrior* target);
    // Removes every buff whose duration has run out (a duration of 0 lasts until this check).
    static void checkBuff(Warrior* target);

    // ---- queries ----
    static bool isImmuneControl(const Warrior* warrior) { return existBuff(warrior, 12); }
    static bool existBuff(const Warrior* warrior, uint8_t fun);
    static bool existBuffByType(const Warrior* warrior, uint8_t type);
    static std::vector<BuffInfo> getBuffInfoListByFun(const Warrior* target, uint8_t fun);

    // ---- applying ----
    // The value change, the effect (at the army's modelHeight with position 1), the skill
    // break, a rebound's linked effect on the first listed army of the other side, the events.
    static void addBuffEffect(Warrior* source, Warrior* target, BuffInfo& buffInfo);
    // The value undone and the effects back; no list change.
    static void removeBuffEffect(Warrior* target, BuffInfo& buffInfo);
    // The change of the function code alone (also for buffs in no list: skill-cross rules).
    static void addBuffValue(Warrior* source, Warrior* target, BuffInfo& buffInfo);
    static void removeBuffValue(Warrior* target, BuffInfo& buffInfo);

    // ---- combat hooks ----
    // After a normal attack queued its hit on the target: the attacker's buffs change it.
    static void attackTrigger(Warrior* attack, Warrior* defend, DefendInfo& defendInfo, int loopAttackCount);
    // After a skill queued its hit: the attacker's buffs change it.
    static void skillAttackTrigger(Warrior* attack, Warrior* defend, DefendInfo& defendInfo);
    // A damaging hit on a defender whose hero still has HP, before the loss is applied.
    static void defendTrigger(Warrior* attack, Warrior* defend, DefendInfo& defendInfo);
    // Every frame: damage and healing over time, each buff at its interval.
    static void triggerLastingEffect(Warrior* warrior);

    // ---- level terms ----
    static float LevelValue(const BuffInfo& buff);
    static float LevelPercent(const BuffInfo& buff);

    // The buff number that an army immune to buffs still takes.
    static constexpr const char* kImmuneBuffException = "7000004";

private:
    // The listed buff with that serial, or null.
    static BuffInfo* Find(Warrior* target, uint32_t serial);
    // The serials of the buffs listed now, in list order.
    static std::vector<uint32_t> Serials(const Warrior* target);
    static void RemoveBySerial(Warrior* target, uint32_t serial);
    static void ReturnEffects(BuffInfo& buffInfo);
    // A new pending hit on the army, timed now.
    static void Queue(Warrior* onto, DefendInfo hit);
};

}  // namespace game
