// Stat changes of live buffs: add V + base × P, store it, subtract the stored amount.
#include "battle/flow/BuffService.h"

#include <cmath>

#include "battle/flow/WarriorData.h"
#include "battle/units/Warrior.h"
#include "tables/BattleRows.h"

namespace game {

namespace {

// The stat of a float stat code, or nullptr; base gets the stat the change is computed on.
float* StatOf(WarriorData& d, int32_t fun, float*& base) {
    float* stat = nullptr;
    switch (fun) {
        case 2: stat = &d.speed; break;
        case 8: stat = &d.attack; break;
        case 9: stat = &d.magicAttack; break;
        case 10: stat = &d.defend; break;
        case 11: stat = &d.magicDef; break;
        case 16: stat = &d.immunityDamage; break;
        case 17: stat = &d.crit; break;
        case 27: stat = &d.skillCritAvo; break;
        case 28: stat = &d.critAvo; break;
        case 29: stat = &d.hit; break;
        case 30: stat = &d.miss; break;
        case 32: stat = &d.ad; break;
        case 35:
            base = &d.speed;
            return &d.ad;
        default: return nullptr;
    }
    base = stat;
    return stat;
}

float LevelValue(const BuffXMLInfo& row, float level) {
    return row.value + (level - 1.0f) * row.eachLevelValue;
}

float LevelPercent(const BuffXMLInfo& row, float level) {
    return row.percent + (level - 1.0f) * row.eachLevelPercent;
}

}  // namespace

void BuffService::addBuffValue(Warrior* /*source*/, Warrior* target, BuffInfo& buffInfo) {
    if (!target || !buffInfo.buffXMLInfo) return;
    const BuffXMLInfo& row = *buffInfo.buffXMLInfo;
    WarriorData& d = target->getWarriorData();
    if (row.fun == 38) {
        float amount = LevelValue(row, buffInfo.level) + static_cast<float>(d.reduceDamage) * LevelPercent(row, buffInfo.level);
        buffInfo.value = amount;
        d.reduceDamage += static_cast<int32_t>(std::trunc(amount));
        return;
    }
    float* base = nullptr;
    float* stat = StatOf(d, row.fun, base);
    if (!stat) return;
    float amount = LevelValue(row, buffInfo.level) + *base * LevelPercent(row, buffInfo.level);
    buffInfo.value = amount;
    *stat += amount;
}

void BuffService::removeBuffValue(Warrior* target, BuffInfo& buffInfo) {
    if (!target || !buffInfo.buffXMLInfo) return;
    WarriorData& d = target->getWarriorData();
    if (buffInfo.buffXMLInfo->fun == 38) {
        d.reduceDamage -= static_cast<int32_t>(std::trunc(buffInfo.value));
        return;
    }
    float* base = nullptr;
    float* stat = StatOf(d, buffInfo.buffXMLInfo->fun, base);
    if (stat) *stat -= buffInfo.value;
}

}  // namespace game
