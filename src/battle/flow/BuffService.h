#pragma once
// BuffService: the rules of buffs, timed effects on one army (Warrior::currBuffList). So far
// the least that the hits and the real-time fight events need: listing a buff with its table
// row and taking buffs off by number. A buff whose number has no row is never listed (logged).
//
// All operations are static; a missing army does nothing. Main thread only.
#include <string>

#include "battle/flow/WarriorData.h"

namespace game {

class Warrior;

class BuffService {
public:
    // Lists the buff on the target (the source is the caster; it may be absent or the target).
    // A buff without its row gets the row of its number; none: logged, nothing listed.
    static void addBuff(Warrior* source, Warrior* target, BuffInfo addBuff);
    // Takes every listed buff of that number off the target.
    static void removeBuff(Warrior* target, const std::string& buffNo);
};

}  // namespace game
