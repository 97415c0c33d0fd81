// The hero's normal attack: combos timed by arm type or single attacks, lunges, effects,
// camera shakes, the hit record of every strike with the miss, critical, damage, back and flank
// rules, and the replay of attacks the fight server reports.
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "battle/flow/BattleCameraManager.h"
#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/BuffService.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightDef.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/SkillService.h"
#include "battle/units/BattleKind.h"
#include "battle/units/SkillCross.h"
#include "battle/units/Soldier.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "battle/flow/MessageDispatcher.h"
#include "features/stages/PassManager.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "tables/BattleRows.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsRules.h"

namespace game {

using engine::Vector3;

namespace {

using battlekind::Kind;
using battlekind::FightType;

// A missing army or a missing hero counts as dead, so once this returns false the caller may use
// getTroops() without a check of its own.
bool HeroDead(const Warrior* w) {
    return !w || !w->getTroops() || w->getTroops()->GetDeath();
}

float ClampLow(float v, float lo) {
    if (!(v >= lo)) return lo;  // also NaN
    // The upper bound matters for infinity alone: it becomes the largest finite float before it
    // goes into a power.
    return v > FLT_MAX ? FLT_MAX : v;
}

float Clamp01(float v) {
    // The negated test turns NaN into 0, so a chance that cannot be computed never comes true.
    if (!(v > 0)) return 0;
    return v < 1 ? v : 1;
}

}  // namespace

// ---- the rules ----

float TroopsFSMStateAttack::MissChance(const Warrior* attack, const Warrior* defend) {
    // With hit equal to or above miss, d is 1 and the chance is 0. A lead of 1000 gives 1000^0.04
    // = 1.318, and 0.318 squared is about 0.10, so roughly one blow in ten misses.
    float d = ClampLow(defend->getWarriorData().miss - attack->getWarriorData().hit, 1.0f);
    return Clamp01(std::pow(std::pow(d, 0.04f) - 1.0f, 2.0f));
}

bool TroopsFSMStateAttack::isMiss(const Warrior* attack, const Warrior* defend) {
    // Every call draws afresh, so the outcome must be kept and not asked for twice;
    // BuildDefendInfo stores it in the hit record.
    return CommonUtilsRules::isGetRank(MissChance(attack, defend));
}

float TroopsFSMStateAttack::CritChance(const Warrior* attack, const Warrior* defend) {
    // At d = 1 the first factor is 0, so there is no critical chance without a lead over critAvo.
    // A lead of 1000 gives about 0.00693 * 12.02, or 0.083.
    float d = ClampLow(attack->getWarriorData().crit - defend->getWarriorData().critAvo, 1.0f);
    return Clamp01((std::pow(d, 0.001f) - 1.0f) * std::pow(d, 0.36f));
}

bool TroopsFSMStateAttack::isCrit(const Warrior* attack, const Warrior* defend) {
    return CommonUtilsRules::isGetRank(CritChance(attack, defend));
}

float TroopsFSMStateAttack::CritFactor(const Warrior* attack, const Warrior* defend) {
    // whole ten-thousandths only: integer division drops the fraction toward zero
    float more = static_cast<float>(attack->getWarriorData().critMore / 10000);
    float less = static_cast<float>(defend->getWarriorData().critLess / 10000);
    // A critMore of 25000 counts as 2 and a critLess of 9999 as 0, which gives 3.5. A critLess of
    // 10000 against no critMore would give 0.5 and is lifted to 1.1, so a critical blow still
    // hurts more than a plain one.
    return ClampLow(1.5f + more - less, 1.1f);
}

// Works in a fixed order: base damage times the combo factor, the armour curve, the bonus against
// soldiers, the flat reduction, the percentage immunity and the random spread. Critical, back and
// flank factors are not in it; BuildDefendInfo applies them to the result. It depends on
// loopAttackCount, so it must run before the count moves on.
float TroopsFSMStateAttack::calLossHp(const Warrior* attack, const Warrior* defend) const {
    const WarriorData& a = attack->getWarriorData();
    const WarriorData& t = defend->getWarriorData();
    // tutorial hooks: they only start tutorial steps
    if (Kind() == BattleState::PVE) {
        UserGuide* guide = UserGuide::get_Instance();
        UG_Main* ug = UG_Main::get_Instance();
        const PassMonsterInfo* wave = PassManager::Instance().get_CurrentPassMonsterInfo();
        if (guide && ug && guide->NeedShowOut(4)) {
            int no = wave ? wave->No : 0;
            if (guide->NeedShowOut(2)) {
                if (no == 1 && t.side == ESide::SIDE_Blue) ug->CheckAfterMeetEnemyInFirstFightFirstTime();
            } else if (guide->NeedShowOut(3) && no == 2 && t.side == ESide::SIDE_Blue) {
                ug->CheckAfterMeetEnemyInFirstFightSecondTime();
            }
        }
    }
    float damage = a.ad;
    if (a.isLoopAttack) {
        float factor = 0;
        switch (loopAttackCount) {
            case 1: factor = a.lj1; break;
            case 2: factor = a.lj2; break;
            case 3: factor = a.lj3; break;
            case 4: factor = a.lj4; break;
            default: break;
        }
        // A combo number outside 1 to 4, or a factor of zero or less, leaves the damage unscaled.
        if (factor > 0) damage *= factor;
    }
    // The floor of 1 makes the reduction 0 and keeps the base of the outer power from going
    // negative, which would give NaN with the exponent 3.5.
    float armour = ClampLow(t.defend - a.ignorAttackAvo, 1.0f);
    // An armour of 1000 gives 1000^0.05 = 1.413, and 0.413^3.5 is about 0.045, so 4.5 % is taken
    // off. The curve reaches 1 at 2^20 (1048576); above that the damage turns negative and the
    // last test of this method catches it.
    float reduction = std::pow(std::pow(armour, 0.05f) - 1.0f, 3.5f);
    damage *= 1.0f - reduction;
    // Counted in ten-thousandths and only while the target has soldier HP: a breakSoldierDef of
    // 2000 multiplies the damage by 1.2.
    if (t.curSoldierHp > 0) damage *= a.breakSoldierDef / 10000.0f + 1.0f;
    float r = engine::Random::Range(0.95f, 1.052f);
    // The flat part comes off before the percentage. Damage 100 with reduceDamage 10 and
    // immunityDamage 0.2 gives 90 * 0.8 = 72, then the spread of about 5 % either way.
    damage = r * ((damage - static_cast<float>(t.reduceDamage)) * (1.0f - t.immunityDamage));
    // Replaces zero, negative and NaN results; a positive fraction such as 0.4 passes unchanged.
    if (!(damage > 0)) damage = 1;
    return damage;
}

namespace {

// The angle between the attacker-to-target way and the target's facing; negative when the
// rule does not apply (buildings, a dead hero).
float BackAngle(const Warrior* attack, const Warrior* defend) {
    // Angle yields nothing below zero, so -1 can stand for "no angle" without clashing with a real
    // one.
    if (defend->isFightBuilding() || HeroDead(attack) || HeroDead(defend)) return -1;
    Vector3 v = defend->getTroops()->GetPos() - attack->getTroops()->GetPos();
    // Attacker behind the target: the way to it and its facing point alike and the angle is near
    // 0. Attacker in front: near 180.
    return Vector3::Angle(v, defend->getTroops()->GetDir());
}

}  // namespace

bool TroopsFSMStateAttack::isBackAttack(const Warrior* attack, const Warrior* defend) {
    float angle = BackAngle(attack, defend);
    // The lower bound shuts out the -1 of BackAngle, which would otherwise pass as a blow from
    // behind. Exactly 45 still counts as back.
    return angle >= 0 && angle <= 45.0f;
}

bool TroopsFSMStateAttack::isFlankAttack(const Warrior* attack, const Warrior* defend) {
    float angle = BackAngle(attack, defend);
    // Starts just above 45, so no blow is both back and flank, and -1 fails without a test of its
    // own. At 91 degrees neither bonus applies.
    return angle > 45.0f && angle <= 90.0f;
}

// Fills in the record but does not queue it; the caller still adds time, effect and lunge. The
// attacker must have a hero, and so must a target if one is given, because both are used here
// without a check.
DefendInfo TroopsFSMStateAttack::BuildDefendInfo(Warrior* attack, Warrior* target) const {
    DefendInfo d;
    d.attackWarrior = attack;
    d.isCommonAttack = true;
    Troops* hero = attack->getTroops();
    if (!target) {
        // A blow into the air lands at full attack range straight ahead, so a projectile still has
        // somewhere to fly.
        d.defendPos = hero->GetPos() + hero->GetDir().normalized() * attack->getWarriorData().attackRange;
        d.defendDir = hero->GetTransform() ? hero->GetTransform()->forward() : hero->GetDir();
        return d;
    }
    // A miss skips every damage field, but the landing point and direction below are still set, so
    // the strike is played out as usual.
    d.isMiss = isMiss(attack, target);
    if (!d.isMiss) {
        // The attacker's combination rules hold for this blow alone: damage, critical chance
        // and the split read the changed values, then everything is set back.
        SkillCross::get_Instance().SkillCrossUseSkill(attack, nullptr, target, false);
        float damage = calLossHp(attack, target);
        d.isCrit = isCrit(attack, target);
        if (d.isCrit) damage *= CritFactor(attack, target);
        // Taken after the critical factor and before the positional one, so it holds the damage
        // without the back or flank bonus.
        d.lossHpWithOutBackAndFlank = damage;
        if (isBackAttack(attack, target)) {
            d.isBackAttack = true;
            damage *= FightDef::FIGHT_BACK_ATTACK_ADD;
        } else if (isFlankAttack(attack, target)) {
            d.isFlankAttack = true;
            damage *= FightDef::FIGHT_FLANK_ATTACK_ADD;
        }
        // Soldiers shield their hero: while they have HP, a frontal blow of 100 goes to
        // lossSoldierHp alone. From the back or flank the raised amount is entered in both fields,
        // so the hero is hit through its soldiers. With no soldiers left it all goes to lossHp.
        if (!(target->get_CurrSoldierHp() > 0)) {
            d.lossHp = damage;
        } else {
            d.lossSoldierHp = damage;
            if (d.isBackAttack || d.isFlankAttack) d.lossHp = damage;
        }
        // Must follow the last read of the attacker's changed values, and every way through this
        // block has to reach it, or the combination would carry over into later blows.
        SkillCross::get_Instance().ClearSkillCrossEffect(attack);
    }
    Vector3 targetPos = target->getTroops()->GetPos();
    d.defendPos = targetPos;
    d.defendDir = targetPos - hero->GetPos();
    return d;
}

// ---- the state ----

bool TroopsFSMStateAttack::IsInAttackRange(const Warrior* target) const {
    Troops* hero = ControlAs<Troops>();
    if (!hero || !target) return false;
    const WarriorData& d = hero->GetWarrior()->getWarriorData();
    float gap = hero->GapTo(target);
    // Too near is out of range as well. With a minimum of 2, a range of 6, 7 m between the heroes
    // and a modelRadius of 1.5, the gap is 5.5 and the target can be struck.
    return gap >= d.minAttackRange && gap <= d.attackRange;
}

const AnimMoveXMLInfo* TroopsFSMStateAttack::GetAnimMoveXMLInfo() const {
    Troops* hero = ControlAs<Troops>();
    const auto* map = XmlFile::Instance().get_AnimMoveXMLInfoMap();
    if (!hero || !map) return nullptr;
    const WarriorData& d = hero->GetWarrior()->getWarriorData();
    // For heroArt "abc" the second combo hit looks up "abc#attack-lj2" and a single attack with
    // animation 1 looks up "abc#attack1". Both counters must therefore already hold the values of
    // the strike in question.
    std::string key = d.heroArt + (d.isLoopAttack ? "#attack-lj" + std::to_string(loopAttackCount)
                                                  : "#attack" + std::to_string(attackAnimCount));
    return map->Find(key);
}

void TroopsFSMStateAttack::DetachEffect() {
    // Unhooks the effect with its world placement kept, so it stays where it is instead of
    // following the hero further.
    if (attackEffect) attackEffect->transform()->SetParent(nullptr, true);
}

// Decides whether this strike carries the hero forward and whether it pushes the target back. It
// has to run after the strike's effect is made, which it may hang on the hero, and before the
// record is queued, because it writes the repel values into it.
void TroopsFSMStateAttack::checkAnimMove(Warrior* target, DefendInfo& defend) {
    Troops* hero = ControlAs<Troops>();
    animMove = false;
    animMoveXMLInfo = GetAnimMoveXMLInfo();
    if (!animMoveXMLInfo || !hero) return;
    const AnimMoveXMLInfo& row = *animMoveXMLInfo;
    // A row from 0.1 s to 0.3 s at speed 10 allows a lunge of 2 m.
    float length = (row.endTime - row.startTime) * row.speed;
    if (target) {
        if (target->get_CurrSoldierHp() > 0) return;  // no lunge while it still has soldiers
        // A target that cannot be pushed back stops the lunge too: both happen or neither does.
        if (!target->canRepel(defend.defendDir, row.repelDis)) return;
        defend.isRepel = true;
        defend.repelDis = row.repelDis;
        float between = Vector3::Distance(hero->GetPos(), target->getTroops()->GetPos());
        // Shortened to the distance between the heroes, so the lunge does not carry the attacker
        // past its target.
        if (between < length) length = between;
    }
    animMove = true;
    // The end point is made reachable now, while UpdatePve carries out the movement in later
    // frames.
    animMoveTarget = hero->ConvertToUnBlockPosotion(hero->GetPos() + hero->GetDir().normalized() * length);
    if (attackEffect) {
        attackEffect->transform()->SetParent(hero->GetTransform(), false);
        attackEffect->transform()->set_localPosition(Vector3(0, hero->GetWarrior()->getWarriorData().effectHeight, 0));
    }
}

void TroopsFSMStateAttack::cameraVibrate() {
    Troops* hero = ControlAs<Troops>();
    Warrior* army = hero ? hero->GetWarrior() : nullptr;
    if (!army) return;
    const WarriorData& d = army->getWarriorData();
    if (!d.isMain && !d.isBoss) return;
    // Shakes and delays are paired by combo hit, so tables of different length are not used at
    // all.
    if (!d.vibrate || !d.delayVibrate || d.vibrate->size() != d.delayVibrate->size()) return;
    size_t index = static_cast<size_t>(loopAttackCount - 1);
    if (loopAttackCount < 1 || index >= d.vibrate->size()) return;  // no row for this hit: no shake
    const auto* map = XmlFile::Instance().get_CameraVibrateXmlInfoMap();
    if (!map) return;
    const auto& keys = (*d.vibrate)[index];
    const auto& delays = (*d.delayVibrate)[index];
    for (size_t i = 0; i < keys.size(); ++i) {
        const CameraVibrateXMLInfo* found = map->Find(keys[i]);
        if (!found) continue;
        const CameraVibrateXMLInfo& row = *found;
        // Rows marked isHit shake only when the army has a target; the others shake on a blow into
        // the air too.
        if (row.isHit && !army->getTargetAttackWarrior()) continue;
        // A shake without a delay entry starts at once.
        float delay = i < delays.size() ? std::strtof(delays[i].c_str(), nullptr) : 0.0f;
        // The manager reads the row's kind: a zoom, or a shake on the camera's or the hero's axes.
        BattleCameraManager::Instance().cameraVibrate(hero, keys[i], delay);
    }
}

void TroopsFSMStateAttack::Enter() {
    Troops* hero = ControlAs<Troops>();
    if (!hero) return;
    hero->isCounterAttack = false;
    // Every entry begins a new combo. The state's lastAttackTime is kept, so leaving and coming
    // back does not shorten the wait after the previous strike.
    loopAttackCount = 1;
    // The hero stops here: without this its old move target would still be open during the attack.
    hero->updateTargetPos(hero->GetPos());
}

void TroopsFSMStateAttack::Exit() {
    Troops* hero = ControlAs<Troops>();
    if (!hero) return;
    hero->isAttackCommand = false;
    // A lunge cut short ends on the spot.
    if (animMove) hero->updateTargetPos(hero->GetPos());
    // Unhooked only if it still hangs on this hero, and before the reference is dropped, since
    // afterwards the state could no longer reach it.
    if (attackEffect && attackEffect->transform()->parent() == hero->GetTransform()) DetachEffect();
    attackEffect = nullptr;
    animMoveTarget = hero->GetPos();
    animMoveXMLInfo = nullptr;
    animMove = false;
}

void TroopsFSMStateAttack::Update(float fDelta) {
    BattleState kind = Kind();
    if (kind == BattleState::PVE) UpdatePve(fDelta);
    else if (kind == BattleState::PVP) UpdatePvp(fDelta);
}

void TroopsFSMStateAttack::UpdatePve(float fDelta) {
    Troops* hero = ControlAs<Troops>();
    Warrior* army = hero ? hero->GetWarrior() : nullptr;
    if (!army) return;
    const WarriorData& d = army->getWarriorData();
    float now = engine::Time::time();
    // 1. the lunge
    if (animMove && animMoveXMLInfo && now - lastAttackTime >= animMoveXMLInfo->startTime) {
        if (hero->UpdateMove(fDelta, animMoveXMLInfo->speed, animMoveTarget, 0.01f, true)) {
            animMove = false;
            DetachEffect();
        }
    }
    // 2. may it strike at all
    if (!hero->isAttack() || static_cast<float>(loopAttackCount) > FightDef::LoopAttackCountMax(d.miliType)) return;
    // 3. face the target, or strike into the air when it is out of reach during a dash cool-down
    Warrior* target = army->getTargetAttackWarrior();
    if (target) {
        // Three cases: a target in range is faced; one out of range is still faced and struck
        // while the dash is ready; out of range with the dash cooling down, the target is dropped
        // for this strike and no hit is queued.
        if (IsInAttackRange(target) || !hero->isQuickMoveCD) hero->SetVel(target->getTroops()->GetPos() - hero->GetPos());
        else target = nullptr;
    }
    // 4. turn
    if (hero->canRotation()) hero->UpdateRotation(fDelta);
    // 5. rhythm
    float interval = d.isLoopAttack ? FightDef::LoopAttackBlockTime(d.miliType, loopAttackCount - 1) : d.attackSpeed;
    // The wait before hit n is the block time of hit n - 1. Returning only now lets the hero keep
    // turning toward its target between hits.
    if (now - lastAttackTime < interval) return;
    // 6. search again (the strike still goes to the target above)
    int type = FightType();
    if (type == 11 || type == 13) hero->AttackMutualLogic();
    else hero->searchAttackTarget(false);
    // 7. on the strikes' own beat: a large frame step does not slow the hero down
    lastAttackTime = FightDef::NextBeat(lastAttackTime, now, interval);
    hero->isAttackCommand = false;
    // 8. the hit record
    DefendInfo defend = BuildDefendInfo(army, target);
    // 9. effect names
    const std::string& e = d.attackEffect;
    std::string name;
    int maxCount = static_cast<int>(FightDef::LoopAttackCountMax(d.miliType));
    if (d.isLoopAttack) {
        name = e + "_" + std::to_string(loopAttackCount);
        // Only the closing hit of a combo starts the cool-down and may knock the target down.
        if (loopAttackCount >= maxCount) {
            hero->lastAttackTime = now;  // the combo cool-down starts
            if (CommonUtilsRules::isGetRank(d.attackDownProbability)) defend.isDown = true;
        }
        cameraVibrate();
    } else {
        hero->lastAttackTime = now;
        // Drawn before the names are built, because the effect, the lunge row, the sound and the
        // animation test in CheckTransitions all go by this number.
        attackAnimCount = engine::Random::Range(1, 3);
        name = e + "#" + std::to_string(attackAnimCount);
    }
    // An attackEffect "abc" gives "abc_2" for the second combo hit and "abc#1" for a single
    // attack; the target's effect is the same name with the suffix.
    defend.defendEffect = name + FightDef::FIGHT_ATTACKED_EFFECT_SUFFIX;
    defend.defendEffectType = BattleEffectType::Attack;
    // 10. effect point and landing delay
    Vector3 p = hero->GetPos() + Vector3(0, d.effectHeight, 0);
    float delay = d.isLoopAttack ? FightDef::LoopAttackHurtPointTime(d.miliType, loopAttackCount)
                                 : FightDef::FIGHT_ATTACK_BLOCK_TIME;
    BattleEffectManager& effects = BattleEffectManager::Instance();
    using ET = BattleEffectManager::EffectType;
    if (d.isLongrang) {
        // 11. ranged: the charge effect; the blow lands after the flight
        attackEffect = effects.CreateEffect(ET::Common, name + "_xuli", 1.5f, nullptr, p, hero->GetDir(), nullptr);
        if (d.isLoopAttack && d.isMain)
            effects.CreateEffect(ET::Common, e + FightDef::FIGHT_LIANJI_ATTACK_EFFECT_SUFFIX + std::to_string(loopAttackCount),
                                 1.5f, nullptr, hero->GetPos(), hero->GetDir(), nullptr);
        if (FightMain* fight = FightMain::s_instance(); fight && fight->getBallisticPool())
            fight->getBallisticPool()->SetDelayBallistic(name, p, defend.defendPos, d.bulletSpeed, d.bulletAngle, delay,
                                                         d.currNum == 1);
        // A flight of 12 m at speed 24 takes 0.5 s; with a delay of 0.2 s the blow lands 0.7 s
        // from now. A speed of zero counts as no flight and avoids the division.
        float flight = d.bulletSpeed > 0 ? Vector3::Distance(p, defend.defendPos) / d.bulletSpeed : 0.0f;
        defend.time = now + delay + flight;
    } else {
        // 12. melee
        bool show = army->get_CurrSoldierHp() > 0 || d.isMain || d.isUnderControl || (d.isBoss && type == 15);
        // Without soldiers, an army outside the listed cases strikes without a visible effect. The
        // reference is then null, which is why its users test it.
        attackEffect = show ? effects.CreateEffect(ET::Common, name, 1.5f, nullptr, p, hero->GetDir(), nullptr) : nullptr;
        defend.time = now + delay;
    }
    // 13. the lunge
    checkAnimMove(target, defend);
    // 14. queue the blow, let the buffs of the normal attack change the queued record, then the
    // life steal read from it (the list is a deque: the buffs' own queued hits keep it in place)
    if (target) {
        // The list stores a copy, so from here on changes must go to the queued record; writing to
        // defend no longer reaches the target.
        target->defendList.push_back(defend);
        DefendInfo& queued = target->defendList.back();
        BuffService::attackTrigger(army, target, queued, loopAttackCount);
        // Read after the buffs have run, so the life steal follows the damage as they left it.
        float a = d.hpBack * queued.lossHp;
        float b = d.hpBack * queued.lossSoldierHp;
        if (a > 0 || b > 0) {
            DefendInfo heal;
            // Healing travels as a negative loss: with hpBack 0.1 a blow of 200 queues -20 on the
            // attacker itself, due at the moment the blow lands.
            heal.lossHp = -a;
            heal.lossSoldierHp = -b;
            heal.attackWarrior = army;
            heal.time = queued.time;
            army->defendList.push_back(heal);
        }
    }
    // 15. the skills a normal attack may set off
    SkillService::commonAttackTriggerSkill(army);
    // 16. the sound, then the next hit
    if (AudioManager* audio = AudioManager::get_Instance())
        audio->PlayWarriorEffectAudio(army, WarriorEffectAudioType_CommonAttack, hero->GetTransform(), loopAttackCount,
                                      attackAnimCount);
    // Moved on last, since the names, the shake, the lunge row, the buffs and the sound above all
    // mean the hit just struck.
    ++loopAttackCount;
}

// Replays a reported attack for the eye and ear: facing, effects, projectile, shake and sound. It
// builds no hit record and queues nothing on the target.
void TroopsFSMStateAttack::UpdatePvp(float fDelta) {
    Troops* hero = ControlAs<Troops>();
    Warrior* army = hero ? hero->GetWarrior() : nullptr;
    if (!army) return;
    const WarriorData& d = army->getWarriorData();
    float now = engine::Time::time();
    animMove = hero->commonAttackInfo.isAnimMove;
    // The row comes from the previous replay, so the lunge waits for that row's start time,
    // counted from that replay. The move itself turns nobody, unlike the one in UpdatePve.
    if (animMove && animMoveXMLInfo && now - lastAttackTime >= animMoveXMLInfo->startTime) {
        animMoveTarget = hero->ConvertToUnBlockPosotion(hero->commonAttackInfo.animTarget);
        if (hero->UpdateMove(fDelta, animMoveXMLInfo->speed, animMoveTarget, 0.01f, false)) {
            animMove = false;
            // The report's lunge is spent: read again next frame it would pull the hero back to
            // the old point after it has moved on.
            hero->commonAttackInfo.isAnimMove = false;
            DetachEffect();
        }
    }
    if (!hero->isAttackCommand) return;
    // The command is used up at once, so one report is played one time and not in every frame.
    hero->isAttackCommand = false;
    // The reported number replaces the local count, so the replay follows the server even if the
    // two have drifted apart.
    loopAttackCount = hero->get_AttackCount();
    Warrior* target = army->getTargetAttackWarrior();
    if (target && target->getTroops()) hero->SetVel(target->getTroops()->GetPos() - hero->GetPos());
    if (hero->canRotation()) hero->UpdateRotation(fDelta);
    lastAttackTime = now;
    int maxCount = static_cast<int>(FightDef::LoopAttackCountMax(d.miliType));
    // The wait announced after the closing hit is the full attackSpeed; after an earlier hit it is
    // the block time of that hit.
    MessageDispatcher::Instance().FireReleaseAttack(
        army, loopAttackCount >= maxCount ? d.attackSpeed : FightDef::LoopAttackBlockTime(d.miliType, loopAttackCount));
    // With no target the projectile flies to the end of the attack range straight ahead.
    Vector3 aim = target && target->getTroops() ? target->getTroops()->GetPos()
                                                 : hero->GetPos() + hero->GetDir().normalized() * d.attackRange;
    const std::string& e = d.attackEffect;
    std::string name;
    if (d.isLoopAttack) {
        name = e + "_" + std::to_string(loopAttackCount);
        cameraVibrate();
    } else {
        attackAnimCount = engine::Random::Range(1, 3);
        name = e + "#" + std::to_string(attackAnimCount);
    }
    // Looked up only after both counters are set, because the key is built from them.
    animMoveXMLInfo = GetAnimMoveXMLInfo();
    Vector3 p = hero->GetPos() + Vector3(0, d.effectHeight, 0);
    BattleEffectManager& effects = BattleEffectManager::Instance();
    using ET = BattleEffectManager::EffectType;
    if (d.isLongrang) {
        attackEffect = effects.CreateEffect(ET::Common, name + "_xuli", 1.5f, nullptr, p, hero->GetDir(), nullptr);
        if (d.isLoopAttack && (d.isMain || d.isUnderControl))
            effects.CreateEffect(ET::Common, e + FightDef::FIGHT_LIANJI_ATTACK_EFFECT_SUFFIX + std::to_string(loopAttackCount),
                                 1.5f, nullptr, hero->GetPos(), hero->GetDir(), nullptr);
        float delay = d.isLoopAttack ? FightDef::LoopAttackBlockTime(d.miliType, loopAttackCount)
                                     : FightDef::FIGHT_ATTACK_BLOCK_TIME;
        if (FightMain* fight = FightMain::s_instance(); fight && fight->getBallisticPool())
            fight->getBallisticPool()->SetDelayBallistic(name, p, aim, d.bulletSpeed, d.bulletAngle, delay, false);
    } else if (army->get_CurrSoldierHp() > 0 || d.isMain || d.isUnderControl) {
        attackEffect = effects.CreateEffect(ET::Common, name, 1.5f, nullptr, p, hero->GetDir(), nullptr);
    }
    if (AudioManager* audio = AudioManager::get_Instance())
        audio->PlayWarriorEffectAudio(army, WarriorEffectAudioType_CommonAttack, hero->GetTransform(), loopAttackCount,
                                      attackAnimCount);
    // Leaves the count at the replayed hit plus one, which is what CheckTransitions expects when
    // it works out that hit's swing.
    ++loopAttackCount;
}

// Returning the state's own id means staying. The order is the priority: being hit comes first,
// then swimming, then the running swing, and only after that a skill, a walk or another strike.
StateID TroopsFSMStateAttack::CheckTransitions() {
    Troops* hero = ControlAs<Troops>();
    Warrior* army = hero ? hero->GetWarrior() : nullptr;
    if (!army) return m_eID;
    StateID hit = hero->HitChecks(m_eID);
    if (hit != m_eID) return hit;
    if (hero->isSwim) return StateID::UNIT_SID_IDLE;
    const WarriorData& d = army->getWarriorData();
    if (!d.isLoopAttack) {
        Soldier* model = army->getHero();
        bool playing = model && model->AnimPlaying("attack" + std::to_string(attackAnimCount));
        // A single attack lasts as long as its animation; an army that is not visible, or has no
        // model, goes back to idle without waiting.
        return playing && army->isRendererVisible() ? m_eID : StateID::UNIT_SID_IDLE;
    }
    float now = engine::Time::time();
    // At 1 nothing has been struck since entry, so there is no swing to wait for.
    if (loopAttackCount >= 2) {
        float swing = FightDef::LoopAttackFullTime(d.miliType, loopAttackCount - 1);
        // The main hero or one under control that has somewhere to go, or a skill to release,
        // waits only for the block time of the last hit; the others wait out its full swing.
        if ((d.isMain || d.isUnderControl) && (!hero->ArriveTarget() || hero->isSkillRelease()))
            swing = FightDef::LoopAttackBlockTime(d.miliType, loopAttackCount - 1);
        if (now - lastAttackTime <= swing) return m_eID;
        // Tested after the swing, so the closing hit plays to its end before the hero goes idle.
        if (static_cast<float>(loopAttackCount) > FightDef::LoopAttackCountMax(d.miliType)) return StateID::UNIT_SID_IDLE;
    }
    StateID skill = hero->SkillChoice(m_eID);
    if (skill != m_eID) return skill;
    // Between two hits, an automatic main hero with an open move target breaks off the combo to
    // walk, unless its position is locked.
    if (hero->Auto && d.isMain && !hero->ArriveTarget() && !hero->isLockPosition) return StateID::UNIT_SID_MOVE;
    return hero->isAttack() ? m_eID : StateID::UNIT_SID_IDLE;
}

}  // namespace game
