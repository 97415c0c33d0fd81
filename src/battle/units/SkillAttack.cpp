// The volley rules of a released skill: target point, target search by range type, and the
// hits each volley queues.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/BuffService.h"
#include "battle/flow/WarriorData.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Graph.h"
#include "battle/units/Skill.h"
#include "battle/units/SkillCross.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsRules.h"

namespace game {

using engine::Vector3;

namespace {

// Looked up anew on each call and null while no fight exists, so callers check it before use.
BattleWarriors* Registry() {
    FightMain* fight = FightMain::s_instance();
    return fight ? &fight->getBattleWarriors() : nullptr;
}

Troops* HeroOf(const Warrior* w) {
    return w ? w->getTroops() : nullptr;
}

}  // namespace

// The order matters: setTargetPos reads skillInfo, targetWarrior and skillPrepareTargetPos, so all
// three are filled before it. Without an entry skillInfo stays null and no target point is worked
// out.
Skill::Skill(engine::GameObject* kGo, Warrior* kGroup, Warrior* target, std::shared_ptr<WarriorSkill> entry)
    : Unit(kGo, kGroup), warriorSkill(std::move(entry)) {
    if (warriorSkill) {
        warriorSkill->isReleasing = true;
        skillInfo = warriorSkill->csvSkillInfo;
    }
    targetWarrior = target;
    if (warriorSkill) warriorSkill->loopCount += 1;
    if (Troops* hero = HeroOf(kGroup)) skillPrepareTargetPos = hero->skillPrepareTargetPos;
    setTargetPos();
    auto idle = std::make_unique<SkillFSMStateIdle>(StateID::SKILL_SID_IDEL, this);
    // The raw pointer is taken before the move empties idle; the state itself stays where it is,
    // owned by the machine.
    FSMState* first = idle.get();
    m_kMachine.AddState(std::move(idle));
    m_kMachine.SetDefaultState(first);
    m_kMachine.AddState(std::make_unique<SkillFSMStateAttack>(StateID::SKILL_SID_ATTACK, this));
    m_kMachine.AddState(std::make_unique<SkillFSMStateMove>(StateID::SKILL_SID_MOVE, this));
    m_kMachine.AddState(std::make_unique<SkillFSMStateMoveAttack>(StateID::SKILL_SID_MOVE_ATTACK, this));
    m_kMachine.AddState(std::make_unique<SkillFSMStateDeath>(StateID::SKILL_SID_DEATH, this));
}

// Counts the levels above the first, so the per-level values add nothing at level 1 and four times
// their amount at level 5. Without an entry it is 0.
float Skill::LevelFactor() const {
    return warriorSkill ? static_cast<float>(warriorSkill->skillLevel - 1) : 0.0f;
}

void Skill::setTargetPos() {
    if (!skillInfo) return;
    if (skillInfo->needObject == 1) {
        if (Troops* t = HeroOf(targetWarrior)) targetPos = t->GetPos();
        // Replaces the target hero's position by the prepared point when the skill has a
        // preparation time and does not block its target.
        if (!skillInfo->blockTarget && skillInfo->prepareTime != 0) targetPos = skillPrepareTargetPos;
        return;
    }
    Troops* hero = HeroOf(GetWarrior());
    if (!hero) return;
    // The facing is normalised so that targetOffset is a plain distance ahead of the caster.
    targetPos = hero->GetPos() + hero->GetDir().normalized() * skillInfo->targetOffset;
    if (!skillInfo->ignoreObstacle) targetPos = hero->ConvertToUnBlockPosotion(targetPos);
}

// Picks the armies for one volley into attackTargetList. A skill that needs an object searches
// around its target army's hero; the others search from the target point, the bullet or the
// caster. The shape searches replace the list as a whole.
void Skill::searchAttackTarget() {
    BattleWarriors* reg = Registry();
    Warrior* own = GetWarrior();
    Troops* hero = HeroOf(own);
    if (!skillInfo || !reg || !own || !hero) return;
    const CSVSkillInfo& s = *skillInfo;
    ESide mine = own->getWarriorData().side;
    // The side is relative to the caster: for a blue army, objectSide 2 searches red and 1
    // searches blue. Other values pass SIDE_None to the registry.
    ESide side = s.objectSide == 2 ? (mine == ESide::SIDE_Blue ? ESide::SIDE_Red : ESide::SIDE_Blue)
                 : s.objectSide == 1 ? mine
                                     : ESide::SIDE_None;
    auto search = [&](const Graph& g) {
        attackTargetList = reg->findWarriorInGraph(g, side, s.objectType, s.objectState, s.objectSex);
    };
    if (s.needObject == 1) {
        Troops* t = HeroOf(targetWarrior);
        if (!t || t->GetDeath()) return;
        switch (s.rangeType) {
            // The radius is large enough to stand for the whole field, but the height limits of
            // Circular still apply: from 2 below the hero to 10 above.
            case 5: search(Circular(t->GetPos(), 100000.0f)); break;
            case 4: {
                // A blocking skill centres on a point offset along the target's facing. Otherwise
                // the stored target point serves a skill without preparation, and the prepared
                // point one with it.
                Vector3 centre = s.blockTarget           ? t->GetPos() + t->GetDir() * s.targetOffset
                                 : s.prepareTime == 0    ? targetPos
                                                         : skillPrepareTargetPos;
                search(Circular(centre, static_cast<float>(s.radius)));
                break;
            }
            case 1:
                // the list starts empty at every search, as the shape searches replace it, so
                // repeated volleys hit the army once each
                attackTargetList.clear();
                if (targetWarrior->isSkillCanAttack()) attackTargetList.push_back(targetWarrior);
                break;
            default: break;
        }
        return;
    }
    // For bulletType 2 the centre is the bullet's position at this moment, so successive volleys
    // search along its path. Without a bullet effect the target point is used.
    Vector3 centre = s.bulletType == 2 && bulletEffect ? bulletEffect->transform()->position() : targetPos;
    switch (s.rangeType) {
        case 1:
            attackTargetList.clear();
            attackTargetList.push_back(own);
            break;
        case 2: search(Fan(centre, static_cast<float>(s.radius), hero->GetDir(), s.angle)); break;
        case 3:
            search(Rectangle(centre, static_cast<float>(s.length), static_cast<float>(s.width), hero->GetDir()));
            break;
        case 4: search(Circular(centre, static_cast<float>(s.radius))); break;
        case 5: search(Circular(hero->GetPos(), 100000.0f)); break;
        default: break;
    }
}

// Applies nothing itself: every hit, heal, buff and price is queued as a DefendInfo on the
// defendList of the army concerned. The order is search, one entry per target, buffs, then the
// caster's own price.
void Skill::attack(float /*fDelta*/) {
    BattleWarriors* reg = Registry();
    if (!reg || reg->GetBattleState() != BattleState::PVE || !skillInfo) return;
    searchAttackTarget();
    Warrior* own = GetWarrior();
    if (!own) return;
    const CSVSkillInfo& s = *skillInfo;
    const float level = LevelFactor();
    const float now = engine::Time::time();
    Warrior* attacker = own;
    // For a lent skill the owner army supplies the fighting values, while the releasing army stays
    // the recorded attacker and receives the life steal.
    if (warriorSkill && warriorSkill->armyId != own->getWarriorData().armyId) {
        attacker = reg->GetWarriorById(warriorSkill->armyId);
        if (!attacker && !ownerLogged_) {
            // a lent skill whose owner left the field deals no damage; the rest goes on
            ownerLogged_ = true;
            Logger::LogError("skill " + std::to_string(s.no) + ": no owner army " + warriorSkill->armyId);
        }
    }
    // Works on a copy, so the loop holds even if a call inside it changes attackTargetList.
    const std::vector<Warrior*> targets = attackTargetList;
    for (Warrior* f : targets) {
        if (!f || !f->getTroops() || !attacker) continue;
        // A bullet of this type can reach the same army in several volleys; the list lives as long
        // as the skill, so each army is hit once by it.
        if (s.bulletType == 2) {
            if (std::find(defendedHurtTargetList.begin(), defendedHurtTargetList.end(), f) != defendedHurtTargetList.end())
                continue;
            defendedHurtTargetList.push_back(f);
        }
        DefendInfo d;
        if (s.damageType == 3) {
            const WarriorData& t = f->getWarriorData();
            // Healing is a negative loss, based on full rather than current life. Constant 100
            // plus 10 per level and share 0.1 plus 0.01 per level, at level 3 on 1000 life, give
            // -(120 + 120) = -240.
            float heal = -(s.skillConstant + s.eachLevelConstant * level +
                           (s.damageTarget == 1 ? t.soldierHp : t.hp) * (s.skillParameter + s.eachLevelParameter * level));
            (s.damageTarget == 1 ? d.lossSoldierHp : d.lossHp) = heal;
        } else if (s.damageType == 1 || s.damageType == 2 || s.damageType == 4) {
            d.isMiss = isMiss(attacker, f);
            if (!d.isMiss) {
                // This call and ClearSkillCrossEffect enclose the loss, the critical roll, the
                // steal and the attack trigger. A step that depends on the cross effect has to
                // stay between the two.
                SkillCross::get_Instance().SkillCrossUseSkill(own, this, f, true);
                d.attackSkillNo = s.no;
                float loss = calLossHp(attacker, f);
                d.isCrit = isCrit(attacker, f);
                if (d.isCrit) loss *= CritFactor(attacker, f);
                (s.damageTarget != 0 ? d.lossSoldierHp : d.lossHp) = loss;
                // Steal is taken after the critical factor and from lossHp only, the field filled
                // when damageTarget is 0. A loss of 500 with hpBack 0.1 queues -50 on the caster.
                float steal = attacker->getWarriorData().hpBack * d.lossHp;
                if (steal > 0) {
                    DefendInfo heal;
                    heal.lossHp = -steal;
                    heal.attackWarrior = own;
                    heal.time = now;
                    own->defendList.push_back(heal);
                }
                BuffService::skillAttackTrigger(own, f, d);
                SkillCross::get_Instance().ClearSkillCrossEffect(own);
            }
        }
        Vector3 fp = f->getTroops()->GetPos();
        d.attackWarrior = own;
        d.time = now;
        // Points from the caster to the army hit; without a caster hero it is the zero vector.
        d.defendDir = fp - (own->getTroops() ? own->getTroops()->GetPos() : fp);
        d.defendPos = fp;
        // The bullet's name comes first and the caster's art is the fallback: a bullet of "0" with
        // userArt "x" gives "x_shouji".
        d.defendEffect = (!s.bullet.empty() && s.bullet != "0" ? s.bullet : s.userArt) + "_shouji";
        d.defendEffectType = BattleEffectType::Skill;
        d.isFly = s.attackFly == 1;
        if (s.attackBack == 1) {
            d.isRepel = true;
            d.repelDis = s.attackBackDis;
        }
        d.isDown = s.isAttackDown;
        f->defendList.push_back(d);
        PlayHurtAudio(this, f, d);
    }
    // Comes after the hits, so an army's damage entry stands before its buffs in the queue. It
    // also runs when a lent skill's owner is gone.
    addSkillBuff();
    // The caster pays once per volley, however many armies were hit. With 1000 current life and a
    // factor of 0.2 the entry costs 200.
    if (s.damageType == 4) {
        const WarriorData& w = own->getWarriorData();
        float factor = s.skillParameter + s.eachLevelParameter * level;
        DefendInfo paid;
        (s.damageTarget != 0 ? paid.lossSoldierHp : paid.lossHp) = (s.damageTarget != 0 ? w.curSoldierHp : w.curHp) * factor;
        paid.attackWarrior = own;
        paid.time = now;
        own->defendList.push_back(paid);
    }
}

void Skill::addSkillBuff() {
    BattleWarriors* reg = Registry();
    Warrior* own = GetWarrior();
    Troops* hero = HeroOf(own);
    if (!skillInfo || !reg || !own || !hero) return;
    const CSVSkillInfo& s = *skillInfo;
    const WarriorData& w = own->getWarriorData();
    const float now = engine::Time::time();
    // Only area skills with a real flight delay their buffs. The speed check also keeps the
    // division below away from zero, and bulletType 2 is left out because its volleys already
    // happen at the bullet.
    const bool flying = (s.rangeType == 2 || s.rangeType == 3 || s.rangeType == 4) && s.bulletSpeed >= 1 && s.bulletType != 2;
    for (const CSVSkillInfo::CSVBuff& b : s.csvBuffList) {
        // Every type-1 condition has to hold; other types are not looked at. With parameters 0.5
        // and 0.2 and 1000 full life, 500 passes and 200 does not.
        bool allowed = true;
        for (const auto& c : b.csvBuffConditionList)
            if (c.type == 1 && !(w.curHp > c.parameter2 * w.hp && w.curHp <= c.parameter1 * w.hp)) allowed = false;
        if (!allowed) continue;
        std::vector<Warrior*> receivers;
        // A range type other than 1 or 5 leaves the receivers empty, so that buff is queued on
        // nobody.
        if (b.useSkillTarget) {
            receivers = attackTargetList;
        } else if (b.rangeType == 5) {
            ESide mine = w.side;
            ESide side = b.objectSide == 2 ? (mine == ESide::SIDE_Blue ? ESide::SIDE_Red : ESide::SIDE_Blue)
                         : b.objectSide == 1 ? mine
                                             : ESide::SIDE_None;
            receivers = reg->findWarriorInGraph(Circular(hero->GetPos(), 100000.0f), side, b.objectType, b.objectState,
                                                b.objectSex);
        } else if (b.rangeType == 1) {
            receivers.push_back(own);
        }
        for (Warrior* r : receivers) {
            if (!r || r->isFightBuilding()) continue;
            if (s.bulletType == 2) {
                if (std::find(defendedBuffTargetList.begin(), defendedBuffTargetList.end(), r) != defendedBuffTargetList.end())
                    continue;
                defendedBuffTargetList.push_back(r);
            }
            BuffInfo buff;
            buff.buffNo = b.no;
            // The buff gets the full skill level, not the level minus one used in the damage
            // formulas.
            buff.level = warriorSkill ? static_cast<float>(warriorSkill->skillLevel) : 1.0f;
            buff.createTime = now;
            buff.buffXMLInfo = XmlFile::Instance().GetBuffXMLInfo(b.no);
            DefendInfo d;
            d.attackWarrior = own;
            d.buffInfoList.push_back(std::move(buff));
            d.time = now;
            // The entry is dated ahead by the flight time: 20 units at speed 10 land 2 seconds
            // from now.
            if (flying && r->getTroops())
                d.time += Vector3::Distance(r->getTroops()->GetPos(), hero->GetPos()) / static_cast<float>(s.bulletSpeed);
            r->defendList.push_back(std::move(d));
        }
    }
}

void Skill::PlayHurtAudio(const Skill* skill, const Warrior* warrior, const DefendInfo& di) {
    Troops* hero = HeroOf(warrior);
    engine::Transform* t = hero ? hero->GetTransform() : nullptr;
    if (!t || di.defendEffectType != BattleEffectType::Skill) return;
    // The child is found by its exact name, built from the hero object's name and the skill
    // number, so the object carrying the sound has to be named the same way.
    if (skill && skill->skillInfo && skill->skillInfo->effectStyle == 2 &&
        t->Find("SkillAudio:" + t->gameObject()->name() + "-" + std::to_string(skill->skillInfo->no)))
        return;  // the lasting sound already plays there
    if (AudioManager* audio = AudioManager::get_Instance())
        audio->PlaySkillAudio(di.attackSkillNo, t, 1, di.attackWarrior);
}

bool Skill::isMiss(const Warrior* /*attack*/, const Warrior* /*defend*/) {
    return false;  // volleys are made in PVE only, where a skill never misses
}

bool Skill::isCrit(const Warrior* attack, const Warrior* defend) {
    // The floor of 1 keeps the powers defined and makes the chance 0 when avoidance matches or
    // exceeds the critical value. A lead of 1000 gives about 0.083; a lead of 1000000 would give
    // about 2 and is cut to 1.
    float d = std::max(attack->getWarriorData().skillCrit - defend->getWarriorData().skillCritAvo, 1.0f);
    float p = std::clamp((std::pow(d, 0.001f) - 1.0f) * std::pow(d, 0.36f), 0.0f, 1.0f);
    return CommonUtilsRules::isGetRank(p);
}

float Skill::CritFactor(const Warrior* attack, const Warrior* defend) {
    float more = static_cast<float>(attack->getWarriorData().critMore / 10000);
    float less = static_cast<float>(defend->getWarriorData().critLess / 10000);
    // critMore 20000 against critLess 10000 gives 2 + 1.5 - 1 = 2.5. The floor means a critical
    // hit always raises the loss.
    return std::max(more + 1.5f - less, 1.1f);
}

// Both armies must be non-null. Types 1 and 2 use attack against defence, type 4 a share of the
// attacker's current life with no defence applied.
float Skill::calLossHp(const Warrior* attack, const Warrior* defend) const {
    if (!skillInfo) return 1;
    const CSVSkillInfo& s = *skillInfo;
    const WarriorData& a = attack->getWarriorData();
    const WarriorData& t = defend->getWarriorData();
    const float level = LevelFactor();
    float loss = 0;
    if (s.damageType == 1 || s.damageType == 2) {
        float x = s.damageType == 1 ? a.attack : a.magicAttack;
        float r = s.damageType == 1 ? t.defend - a.ignorAttackAvo : t.magicDef - a.ignorMagicAvo;
        r = std::max(r, 1.0f);
        // The share of damage that defence takes away: 0 at r = 1, about 0.045 at 1000 and 1 at
        // 1048576 (2 to the 20th). Beyond that the result turns negative and normally ends at the
        // minimum below.
        float o = std::pow(std::pow(r, 0.05f) - 1.0f, 3.5f);
        // Only whole units of powerTime count, each adding a tenth to the attack: 2.7 gives a
        // factor of 1.2.
        float power = warriorSkill ? std::floor(warriorSkill->powerTime) : 0.0f;
        // At level 1 with constant 50, attack 200, power 2 and parameter 0.5 the base is 50 + 200
        // x 1.2 x 1.5 = 410. At r = 1, reduceDamage 10 and immunityDamage 0.1 leave (410 - 10) x
        // 0.9 = 360.
        float base = s.skillConstant + s.eachLevelConstant * level +
                     x * (1.0f + 0.1f * power) * (1.0f + s.skillParameter + s.eachLevelParameter * level);
        loss = (base * (1.0f - o) - static_cast<float>(t.reduceDamage)) * (1.0f - t.immunityDamage);
    } else if (s.damageType == 4) {
        loss = (s.damageTarget != 0 ? a.curSoldierHp : a.curHp) * (s.skillConstant + s.eachLevelConstant * level);
    }
    // Spreads the loss by 5 percent either way, so 360 becomes 342 to 378.
    loss *= engine::Random::Range(0.95f, 1.05f);
    // Written as a negation so that NaN also ends as 1, along with zero and negative results.
    if (!(loss > 0)) loss = 1;
    return loss;
}

}  // namespace game
