// The change each function code makes when a buff is applied, and its undoing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "battle/flow/BuffService.h"
#include "battle/units/Soldier.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/TextParse.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Tween.h"
#include "tables/BattleRows.h"

namespace game {

namespace {

// The stat of the live record that a plain stat buff changes; null for other codes.
float WarriorData::*StatOf(int32_t fun) {
    // addBuffValue and removeBuffValue both take the field from here, so a buff is undone on the
    // same stat it changed. A code listed here returns before their switches, so a case for it
    // there would not run.
    switch (fun) {
        case 2: return &WarriorData::speed;
        case 8: return &WarriorData::attack;
        case 9: return &WarriorData::magicAttack;
        case 10: return &WarriorData::defend;
        case 11: return &WarriorData::magicDef;
        case 16: return &WarriorData::immunityDamage;
        case 17: return &WarriorData::crit;
        case 27: return &WarriorData::skillCritAvo;
        case 28: return &WarriorData::critAvo;
        case 29: return &WarriorData::hit;
        case 30: return &WarriorData::miss;
        case 32: return &WarriorData::ad;
        default: return nullptr;
    }
}

constexpr float kScaleTime = 0.6f;

// The whole part of an amount toward zero, held inside int32 (a table's amount may be any float;
// not a number counts as 0).
int32_t WholePart(float amount) {
    // This test must come first: comparisons with NaN are false, so it would slip past both bounds
    // into the cast.
    if (std::isnan(amount)) return 0;
    // The bounds are compared as double because a float cannot hold 2147483647 exactly. The
    // fraction is cut toward zero, so -3.7 gives -3.
    const double whole = std::trunc(static_cast<double>(amount));
    if (whole >= 2147483647.0) return INT32_MAX;
    if (whole <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(whole);
}

// reduceDamage changed by a whole amount, held inside int32.
void AddWhole(int32_t& field, int64_t amount) {
    // The sum is made in 64 bits, so it cannot overflow before it is clamped.
    const int64_t sum = static_cast<int64_t>(field) + amount;
    field = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// A dispel part: a whole number 0..255.
std::optional<uint8_t> ReadByte(std::string_view text) {
    std::optional<int32_t> n = ParseInt32(text);
    // Text such as "256" or "-1" gives no value, and code 22 then skips that part and goes on with
    // the next.
    if (!n || *n < 0 || *n > 255) return std::nullopt;
    return static_cast<uint8_t>(*n);
}

}  // namespace

// Applies the buff once and keeps the amount in buffInfo.value, which removeBuffValue needs to
// take back the same amount. Codes 22 and 37 act at once and leave nothing to undo.
void BuffService::addBuffValue(Warrior* source, Warrior* target, BuffInfo& buffInfo) {
    if (!target || !buffInfo.buffXMLInfo) return;
    const BuffXMLInfo& row = *buffInfo.buffXMLInfo;
    WarriorData& data = target->getWarriorData();
    Troops* troops = target->getTroops();
    const float v = LevelValue(buffInfo), p = LevelPercent(buffInfo);
    if (float WarriorData::*stat = StatOf(row.fun)) {
        // The share is taken from the stat as it stands, earlier buffs included. With attack 200,
        // v 10 and p 0.1 the first buff adds 30, and a second like it adds 33, for 263. As each
        // keeps its own amount, they can end in either order.
        buffInfo.value = v + data.*stat * p;
        data.*stat += buffInfo.value;
        return;
    }
    switch (row.fun) {
        case 1:
            if (troops) troops->isSwim = true;
            // The number must match the one used on release: 2 for code 1, 1 for code 7 and 0 for
            // code 25.
            target->disableSkillWithControlled(2);
            break;
        case 3:
            if (troops) troops->isLockPosition = true;
            break;
        case 7:
            if (troops) troops->isSilent = true;
            target->disableSkillWithControlled(1);
            break;
        case 13:
            if (troops) troops->isImmuneHurt = true;
            break;
        case 14: {
            // The factor comes from the table's percent alone, without the level: 0.5 gives 1.5,
            // and -1 gives 0.
            buffInfo.value = 1.0f + row.percent;
            Soldier* hero = target->getHero();
            if (hero && hero->GetGameObject()) {
                engine::Vector3 scale = hero->GetTransform()->localScale();
                // The scale is noted before the tween starts to change it, because removal falls
                // back on it when the factor is 0.
                buffInfo.originScale = scale;
                kits::Tween::ScaleTo(hero->GetGameObject(), scale * buffInfo.value, kScaleTime);
            }
            break;
        }
        case 19:
            if (troops) troops->set_IsCloaking(true);
            break;
        case 21:
            if (troops) troops->blockTargetAttack = true;
            // Without a source the flag above is still set, but the army keeps the target it had.
            if (source) target->setTargetAttackWarrior(source);
            break;
        case 22:
            for (std::string_view part : SplitText(row.reserve, ','))
                if (std::optional<uint8_t> type = ReadByte(part)) removeBuffByType(target, *type);
            break;
        case 25:
            target->disableSkillWithControlled(0);
            break;
        case 35:
            // The amount is reckoned from speed but added to ad, which is why this code cannot go
            // through StatOf.
            buffInfo.value = v + data.speed * p;
            data.ad += buffInfo.value;
            break;
        case 37: {
            // The damage goes through the queue as a hit by the source instead of being taken from
            // the record here.
            DefendInfo hit;
            hit.attackWarrior = source;
            hit.lossSoldierHp = v + data.soldierHp * p;
            Queue(target, std::move(hit));
            break;
        }
        case 38:
            // value keeps the fraction while the field takes only the whole part: v 5, p 0.1 and
            // reduceDamage 27 give 7.7, so 7 is added. Removal cuts the same 7.7 again and takes
            // off 7.
            buffInfo.value = v + static_cast<float>(data.reduceDamage) * p;
            AddWhole(data.reduceDamage, WholePart(buffInfo.value));
            break;
        default:
            break;
    }
}

// Expects a buff that addBuffValue has already applied, since it works from the stored value.
void BuffService::removeBuffValue(Warrior* target, BuffInfo& buffInfo) {
    if (!target || !buffInfo.buffXMLInfo) return;
    const BuffXMLInfo& row = *buffInfo.buffXMLInfo;
    WarriorData& data = target->getWarriorData();
    Troops* troops = target->getTroops();
    if (float WarriorData::*stat = StatOf(row.fun)) {
        // The stored amount is taken off, not a new share of the stat, because other buffs may
        // have changed the stat since.
        data.*stat -= buffInfo.value;
        return;
    }
    switch (row.fun) {
        case 1: {
            if (troops) troops->isSwim = false;
            // What the stun held back comes free unless a silence or a lock of the normal attack
            // still holds it.
            bool silenced = existBuff(target, 7), attackLocked = existBuff(target, 25);
            // With both a silence and an attack lock still on, no branch runs and nothing is
            // released. Their own removals, cases 7 and 25, do it later.
            if (!silenced && !attackLocked)
                target->enableSkillWithControlled(2);
            else if (silenced && !attackLocked)
                target->enableSkillWithControlled(0);
            else if (!silenced && attackLocked)
                target->enableSkillWithControlled(1);
            break;
        }
        case 3:
            if (troops) troops->isLockPosition = false;
            break;
        case 7:
            if (troops) troops->isSilent = false;
            // While code 1 is still on, the skills stay held, and its removal frees them once no
            // silence is left.
            if (!existBuff(target, 1)) target->enableSkillWithControlled(1);
            break;
        case 13:
            if (troops) troops->isImmuneHurt = false;
            break;
        case 14: {
            // Dividing the present scale, and not restoring the old one, keeps other scale buffs
            // in force. Once their tweens have run, factors 1.5 and 2 on a model of scale 1 give
            // 3, and removing the first leaves 2.
            Soldier* hero = target->getHero();
            if (!hero || !hero->GetGameObject()) break;
            // A factor of 0 shrank the model to nothing; dividing it out is impossible, so the
            // model returns to the scale it had when the buff came.
            engine::Vector3 scale = buffInfo.value != 0 ? hero->GetTransform()->localScale() / buffInfo.value
                                                        : buffInfo.originScale;
            kits::Tween::ScaleTo(hero->GetGameObject(), scale, kScaleTime);
            break;
        }
        case 19:
            if (troops) troops->set_IsCloaking(false);
            break;
        case 21:
            // Only the block is lifted here; the target that was forced on the army is not
            // changed.
            if (troops) troops->blockTargetAttack = false;
            break;
        case 25:
            // As with a silence, an attack lock that ends under code 1 frees nothing yet.
            if (!existBuff(target, 1)) target->enableSkillWithControlled(0);
            break;
        case 35:
            data.ad -= buffInfo.value;
            break;
        case 38:
            // The amount is widened before the minus sign, since the negative of INT32_MIN does
            // not fit in int32.
            AddWhole(data.reduceDamage, -static_cast<int64_t>(WholePart(buffInfo.value)));
            break;
        default:
            break;
    }
}

}  // namespace game
