// The combat hooks of buffs (normal attack, skill hit, being hit; PVE battles only) and the
// lasting ticks of damage and healing over time.
#include <optional>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/BuffService.h"
#include "battle/flow/FightDef.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Graph.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/TextParse.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tables/BattleRows.h"

namespace game {

namespace {

// The registry of a PVE battle; null in real-time battles and outside a battle scene.
BattleWarriors* PveRegistry() {
    // The three combat hooks take a null from here as their sign to do nothing.
    // triggerLastingEffect does not ask it, so lasting ticks are not tied to the battle state.
    FightMain* root = FightMain::s_instance();
    if (!root) return nullptr;
    BattleWarriors& registry = root->getBattleWarriors();
    return registry.GetBattleState() == BattleWarriors::BattleState::PVE ? &registry : nullptr;
}

// A missing army or missing troops give the zero vector, so callers can subtract positions without
// a null test.
engine::Vector3 HeroPos(const Warrior* w) {
    const Troops* t = w ? w->getTroops() : nullptr;
    return t ? t->GetPos() : engine::Vector3::zero;
}

engine::Vector3 HeroForward(const Warrior* w) {
    const Troops* t = w ? w->getTroops() : nullptr;
    return t && t->GetTransform() ? t->GetTransform()->forward() : engine::Vector3::forward;
}

// Healing travels as a negative loss, so a hit with lossHp -50 and no soldier loss fails this test
// and the rebound and parry codes pass over it.
bool PositiveLoss(const DefendInfo& hit) {
    return hit.lossHp > 0 || hit.lossSoldierHp > 0;
}

int MiliKind(const Warrior* w) {
    return static_cast<int>(w->getWarriorData().miliType);
}

// The hit counts as from behind: a flank bonus already in it is taken out first.
void BackAttack(DefendInfo& hit) {
    // The flag lets the bonus in once only: a second code 26 buff on the same army finds it set
    // and changes nothing.
    if (hit.isBackAttack) return;
    auto raise = [&](float& loss) {
        if (loss <= 0) return;
        // Dividing first makes the back factor replace the flank factor instead of stacking on it:
        // a loss of base times flank ends as base times back.
        if (hit.isFlankAttack) loss /= FightDef::FIGHT_FLANK_ATTACK_ADD;
        loss *= FightDef::FIGHT_BACK_ATTACK_ADD;
    };
    raise(hit.lossSoldierHp);
    raise(hit.lossHp);
    hit.isBackAttack = true;
}

// Bonus damage codes shared by normal attacks and skill hits (23, 24, 26); false for others.
bool SharedBonus(int32_t fun, float v, float p, DefendInfo& hit) {
    // Codes 23 and 24 both reckon with the sum of the two losses but raise only one. With v 10, p
    // 0.2, hero loss 100 and soldier loss 50, code 23 makes the hero loss 100 + 10 + 30 = 140, and
    // code 24 makes the soldier loss 90.
    const float hero = hit.lossHp, soldiers = hit.lossSoldierHp;
    switch (fun) {
        case 23: hit.lossHp += v + p * (hero + soldiers); return true;
        case 24: hit.lossSoldierHp += v + p * (soldiers + hero); return true;
        case 26: BackAttack(hit); return true;
        default: return false;
    }
}

}  // namespace

// Walks the attacker's buffs and changes the hit in place, so a later buff reckons with what
// earlier ones added. Healing and splash do not touch this hit; they go out as new DefendInfo
// records through Queue.
void BuffService::attackTrigger(Warrior* attack, Warrior* defend, DefendInfo& hit, int loopAttackCount) {
    BattleWarriors* registry = PveRegistry();
    if (!registry || !attack) return;
    for (uint32_t serial : Serials(attack)) {
        // The serial is looked up again at each step, so a buff that has gone in the meantime is
        // skipped.
        BuffInfo* buff = Find(attack, serial);
        if (!buff || !buff->buffXMLInfo) continue;
        const BuffXMLInfo& row = *buff->buffXMLInfo;
        const float v = LevelValue(*buff), p = LevelPercent(*buff);
        if (SharedBonus(row.fun, v, p, hit)) continue;
        switch (row.fun) {
            case 15:
                // canTrigger is asked last, so a blow that cost the hero nothing never reaches it.
                if (hit.lossHpWithOutBackAndFlank > 0 && buff->canTrigger()) {
                    DefendInfo heal;
                    heal.attackWarrior = defend;
                    // A negative loss heals. The base is the loss without back and flank bonuses,
                    // so a code 26 buff does not enlarge it: v 20, p 0.1 and a loss of 300 heal
                    // 50.
                    heal.lossHp = -(v + hit.lossHpWithOutBackAndFlank * p);
                    Queue(attack, std::move(heal));
                }
                break;
            case 18: {
                std::optional<float> distance = ParseFloat(row.reserve);
                // An amount in reserve that cannot be read switches off the whole buff, the extra
                // damage below included.
                if (!distance || !buff->canTrigger()) break;
                int kind = MiliKind(attack);
                // Kinds 2 to 5 have a four-blow combo and the others three, as in
                // FightDef::LoopAttackCountMax, so the push waits for the last blow. The two
                // places must change together.
                int threshold = kind >= 2 && kind <= 5 ? 4 : 3;
                if (defend && loopAttackCount >= threshold && defend->get_CurrSoldierHp() > 0) {
                    hit.isRepel = true;
                    hit.repelDis = *distance;
                    hit.defendDir = HeroPos(defend) - HeroPos(attack);
                }
                // The extra hero damage comes with each blow that gets this far, not only with the
                // one that pushes.
                hit.lossHp += v + hit.lossHp * p;
                break;
            }
            case 19:
                if (hit.lossSoldierHp > 0) hit.lossSoldierHp += v + hit.lossSoldierHp * p;
                // The buff is spent by the attack itself, even when no soldier loss was there to
                // raise.
                RemoveBySerial(attack, serial);
                break;
            case 20: {
                std::optional<float> radius = ParseFloat(row.reserve);
                if (!radius || !defend) break;
                int kind = MiliKind(attack);
                // Only the table's percent is halved for kinds 4 and 5; the growth by level is
                // added in full. With percent 0.4, level 3 and 0.1 a level, they get 0.2 + 0.2 =
                // 0.4 where other kinds get 0.6.
                float percent = kind == 4 || kind == 5 ? row.percent * 0.5f : row.percent;
                float splashP = percent + (buff->level - 1.0f) * row.eachLevelPercent;
                float splash = v + hit.lossSoldierHp * splashP;
                Circular area(HeroPos(defend), *radius);
                for (Warrior* near : registry->findWarriorInGraph(area, defend->getWarriorData().side, 0, 0, -1)) {
                    // The defender already takes the main hit, so it is left out of its own
                    // splash. Each neighbour needs a fresh record, because Queue is handed it by
                    // move.
                    if (near == defend) continue;
                    DefendInfo extra;
                    extra.attackWarrior = attack;
                    extra.lossSoldierHp = splash;
                    Queue(near, std::move(extra));
                }
                break;
            }
            default:
                break;
        }
    }
}

// Skill hits know only the shared codes and code 36, which turns the next skill hit into a
// critical one.
void BuffService::skillAttackTrigger(Warrior* attack, Warrior* defend, DefendInfo& hit) {
    if (!PveRegistry() || !attack) return;
    for (uint32_t serial : Serials(attack)) {
        BuffInfo* buff = Find(attack, serial);
        if (!buff || !buff->buffXMLInfo) continue;
        const BuffXMLInfo& row = *buff->buffXMLInfo;
        if (SharedBonus(row.fun, LevelValue(*buff), LevelPercent(*buff), hit)) continue;
        if (row.fun != 36) continue;
        // A hit that is already critical is not multiplied again, yet the buff is still spent
        // below. Two such buffs on one army therefore both go with one hit, which is multiplied
        // once at most.
        if (!hit.isCrit) {
            hit.isCrit = true;
            int32_t less = defend ? defend->getWarriorData().critLess : 0;
            // The factor is a whole number, since parts of 10000 are dropped: critMore 15000
            // against critLess 9999 gives 2 + 1 - 0 = 3.
            int32_t m = 2 + attack->getWarriorData().critMore / 10000 - less / 10000;
            if (hit.lossHp > 0) hit.lossHp *= static_cast<float>(m);
            if (hit.lossSoldierHp > 0) hit.lossSoldierHp *= static_cast<float>(m);
        }
        RemoveBySerial(attack, serial);
    }
}

// Walks the buffs of the army being hit. Codes 31 can still change the hit, while codes 4, 33 and
// 34 leave it alone and queue a new record.
void BuffService::defendTrigger(Warrior* attack, Warrior* defend, DefendInfo& hit) {
    BattleWarriors* registry = PveRegistry();
    if (!registry || !defend) return;
    for (uint32_t serial : Serials(defend)) {
        BuffInfo* buff = Find(defend, serial);
        if (!buff || !buff->buffXMLInfo) continue;
        const BuffXMLInfo& row = *buff->buffXMLInfo;
        const float v = LevelValue(*buff), p = LevelPercent(*buff);
        switch (row.fun) {
            case 4: {
                // A rebound is never rebounded; without this test two armies with code 4 could
                // send one blow back and forth without end.
                if (hit.isRebound || !PositiveLoss(hit)) break;
                // The firing counts even when the blow is the army's own (a lasting tick).
                if (!buff->canTrigger() || attack == defend || !attack) break;
                DefendInfo back;
                back.attackWarrior = defend;
                // The flat part v counts only for a pool that lost something: v 10, p 0.2, hero
                // loss 100 and soldier loss 0 send back 30 and 0.
                back.lossHp = hit.lossHp > 0 ? v + hit.lossHp * p : 0.0f;
                back.lossSoldierHp = hit.lossSoldierHp > 0 ? v + hit.lossSoldierHp * p : 0.0f;
                back.isRebound = true;
                if (row.reserve.empty() || row.reserve == "0") {
                    Queue(attack, std::move(back));
                    break;
                }
                // The reserve lists hero numbers on the attacker's side, and the first one found
                // takes the rebound. The loop must end there, as the record has been moved away.
                // If none is found, nothing is sent.
                for (std::string_view heroNo : SplitText(row.reserve, ',')) {
                    Warrior* to = registry->getWarriorByHeroNo(attack->getWarriorData().side, std::string(heroNo));
                    if (!to) continue;
                    Queue(to, std::move(back));
                    break;
                }
                break;
            }
            case 19:
                RemoveBySerial(defend, serial);
                break;
            case 31: {
                if (hit.isRebound || !PositiveLoss(hit) || !buff->canTrigger()) break;
                // This compares facings, not positions: armies face to face give about 180
                // degrees, and a blow from behind gives about 0. So 150 passes and 60 does not.
                float angle = engine::Vector3::Angle(HeroForward(attack), HeroForward(defend));
                if (angle <= 90.0f || angle > 180.0f) break;
                if (hit.lossHp > 0) hit.lossHp += v + hit.lossHp * p;
                if (hit.lossSoldierHp > 0) hit.lossSoldierHp += v + hit.lossSoldierHp * p;
                // The flag looks at the table's own signs, so a buff that raises the loss does not
                // show as a parry.
                hit.isParry = row.percent < 0 || row.value < 0;
                break;
            }
            case 33:
            case 34: {
                // A skill number of 1 or more marks a skill hit. Code 33 answers those and code 34
                // answers the rest.
                bool bySkill = hit.attackSkillNo >= 1;
                if (bySkill != (row.fun == 33)) break;
                DefendInfo heal;
                heal.attackWarrior = defend;
                // Losses of both pools come back as hero healing, without the flat part: 100 and
                // 50 at p 0.2 give -30.
                heal.lossHp = -(hit.lossHp + hit.lossSoldierHp) * p;
                Queue(defend, std::move(heal));
                break;
            }
            default:
                break;
        }
    }
}

void BuffService::triggerLastingEffect(Warrior* warrior) {
    if (!warrior) return;
    const float now = engine::Time::time();
    for (uint32_t serial : Serials(warrior)) {
        BuffInfo* buff = Find(warrior, serial);
        if (!buff || !buff->buffXMLInfo) continue;
        if (now - buff->lastReleaseTime < buff->buffXMLInfo->intervalTime) continue;
        // The time is stamped before the code is checked, so buffs of other codes are stamped too.
        // It is set to now, not to the due time: with an interval of 1 s, a tick at 1.05 s puts
        // the next at 2.05 s or later.
        buff->lastReleaseTime = now;
        const float v = LevelValue(*buff), p = LevelPercent(*buff);
        int32_t fun = buff->buffXMLInfo->fun;
        if (fun != 5 && fun != 6) continue;
        DefendInfo tick;
        tick.attackWarrior = warrior;
        // Code 6 heals by a share of hp and code 5 hurts by a share of the current hit points, so
        // its ticks shrink as the army weakens. With hp 1000, 400 left, v 10 and p 0.05, code 6
        // gives -60 and code 5 gives 30.
        tick.lossHp = fun == 6 ? -(v + warrior->getWarriorData().hp * p) : v + warrior->get_CurrHp() * p;
        Queue(warrior, std::move(tick));
    }
}

}  // namespace game
