/*
 * Picks the skills that warriors use without a direct order and hands the choice on. The regular
 * path, releaseAISkill, runs through a series of gates, takes the usable skill with the lowest
 * order and either sets it as the warrior's current skill (PVE) or sends a release request (PVP).
 * The death, injury and common attack triggers skip those gates and look for skills whose AI rule
 * has a matching type. Timing is kept outside this class, on the warrior and in each skill's
 * AIInfo. Battle kind and target search depend on the FightMain root; without it the kind is None.
 */
#include "battle/flow/SkillService.h"

#include <cmath>

#include "battle/flow/AIService.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Graph.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "features/pvp/AttackMutualManager.h"
#include "model/RoleData.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "protocol/fight/PVPMsgSender.h"
#include "tables/BattleRows.h"

namespace game {

namespace {

using BattleKind = BattleWarriors::BattleState;

BattleWarriors* Registry() {
    FightMain* root = FightMain::s_instance();
    return root ? &root->getBattleWarriors() : nullptr;
}

BattleKind Kind() {
    BattleWarriors* registry = Registry();
    return registry ? registry->GetBattleState() : BattleKind::None;
}

const AIXMLInfo* Rule(const WarriorSkill& skill) {
    return skill.aiInfo ? skill.aiInfo->aiXMLInfo : nullptr;
}

// A warrior without troops counts as dead, so a caller that has passed this check may use
// getTroops() without a null test.
bool HeroDead(const Warrior* w) {
    return !w->getTroops() || w->getTroops()->GetDeath();
}

}  // namespace

// Makes the first type 2 skill that has never been released the current one, in list order. Only
// one is taken per call, and the next gets its turn only after the first one's lastReleaseTime is
// no longer 0.
void SkillService::autoReleasePassivitySkill(Warrior* warrior) {
    if (!warrior || !warrior->getWarriorData().warriorSkillList) return;
    for (const auto& skill : *warrior->getWarriorData().warriorSkillList)
        if (skill && skill->csvSkillInfo && skill->csvSkillInfo->type == 2 && skill->lastReleaseTime == 0) {
            warrior->currentSkill = skill;
            return;
        }
}

// Each gate returns without touching any timer, so a blocked warrior is simply tried again on the
// next call.
void SkillService::releaseAISkill(Warrior* warrior) {
    // 1-10: the gates.
    if (!warrior || HeroDead(warrior)) return;
    Troops* hero = warrior->getTroops();
    if (hero->isSilent || hero->isSwim) return;
    if (warrior->isSkillReleasing()) return;
    if (hero->isSkillRelease()) return;
    FightMain* root = FightMain::s_instance();
    if (!root || !root->getStateManager() || root->getCurrentBattleState() != StateID::BT_SID_FIGHTING) return;
    switch (hero->GetCurrentStateID()) {
        case StateID::UNIT_SID_PREPDEATH:
        case StateID::UNIT_SID_QUICK_MOVE:
        case StateID::UNIT_SID_UNDER_ATTACK:
        case StateID::UNIT_SID_ATTACK_FLY:
        case StateID::UNIT_SID_ATTACK_DOWN:
            return;
        default:
            break;
    }
    auto type = FightData::Instance().get_type();
    // These two fight types hold back AI skills until AttackMutualManager reports the start of the
    // game.
    if ((type == FightData::FightType::FIGHT_TYPE_11 || type == FightData::FightType::FIGHT_TYPE_13) &&
        !AttackMutualManager::get_Instance().IsGameStart())
        return;
    const WarriorData& data = warrior->getWarriorData();
    // The main warrior uses skills by itself only while auto mode is on.
    if (data.isMain && !hero->get_Auto()) return;
    const BattleKind kind = Kind();
    // In PVP this client decides only for warriors of its own role.
    if (kind == BattleKind::PVP && data.userId != RoleData::Instance().PvpRoleId) return;
    const float now = engine::Time::time();
    // The interval belongs to the warrior, not to a skill: one release holds back all its AI
    // skills for AIInlayCD.
    if (now - warrior->aiSkillReleaseTime < AIInlayCD) return;
    if (!data.warriorSkillList) return;

    // 11-13: candidates and the choice.
    std::shared_ptr<WarriorSkill> winner;
    for (const auto& skill : *data.warriorSkillList) {
        if (!skill || skill->disable || !skill->aiInfo || !skill->csvSkillInfo) continue;
        if (!AIService::chargeAI(Rule(*skill), warrior)) continue;
        if (skill->isReleasing || warrior->isSkillRepeat(skill->skillNo)) continue;
        // A skill with damageType 0 stays a candidate even though the hit test fails for it, since
        // it has no hit area to check.
        if (!skillCanHitTarget(warrior, *skill) && skill->csvSkillInfo->damageType != 0) continue;
        // The comparison is strict, so on equal order the earlier skill in the list stays: orders
        // 3, 1, 1 choose the second.
        if (!winner || skill->order < winner->order) winner = skill;
    }
    if (!winner) return;

    // 14: the first-release delay, once per skill.
    AIInfo& ai = *winner->aiInfo;
    // The clock starts when the skill first wins the choice, not when the fight begins. With a
    // delay of 5 and a first win at 12.0, it is held until 17.0. Until then the method returns
    // here, and a skill of higher order doesn't step in.
    if (ai.firTriggerTime <= 0) ai.firTriggerTime = now;
    if (ai.aiXMLInfo && ai.aiXMLInfo->firTriggerDelay > now - ai.firTriggerTime) return;

    // 15-19.
    warrior->aiSkillReleaseTime = now;
    const CSVSkillInfo& row = *winner->csvSkillInfo;
    // Has to come before the target is read below, because this call may choose a new one.
    if (row.needObject == 1) AIService::setUseWarror(ai.aiXMLInfo, warrior);
    if (kind == BattleKind::PVE) {
        warrior->setCurrentSkill(winner->skillNo);
        return;
    }
    if (kind != BattleKind::PVP) return;
    Warrior* target = warrior->getTargetAttackWarrior();
    warrior->setCurrentSkillInPvp(row.no);
    // Skills that need no target are sent without a distance check, and target may be null here.
    if (row.needObject != 1) {
        PVPMsgSender::ReleaseSkillReq(warrior, target, row.no);
        return;
    }
    // Giving up from here on still costs the AIInlayCD wait, as the release time has already been
    // stamped.
    if (!target || !target->getTroops()) return;
    Troops* other = target->getTroops();
    // The limit is inclusive: with distance 8, a target at 8.0 gets the request, while at 8.1 the
    // hero walks towards it and nothing is sent. A later call then has to choose again.
    if (engine::Vector3::Distance(hero->GetPos(), other->GetPos()) <= static_cast<float>(row.distance)) {
        PVPMsgSender::ReleaseSkillReq(warrior, target, row.no);
        return;
    }
    if (!other->GetDeath()) hero->updateTargetPos(other->SamplePosition(other->GetPos(), false), true, true);
}

// Tells whether a release now would find someone to hit. Skills that need a target only require
// that one is set, whatever its distance; damageType 3 always passes; types 1 and 2 search the
// skill's area for warriors.
bool SkillService::skillCanHitTarget(Warrior* warrior, const WarriorSkill& warriorSkill) {
    const CSVSkillInfo* row = warriorSkill.csvSkillInfo;
    if (!warrior || !row || !warrior->getTroops()) return false;
    if (row->needObject == 1) return warrior->getTargetAttackWarrior() != nullptr;
    if (row->needObject != 0) return false;
    if (row->damageType == 3) return true;
    if (row->damageType != 1 && row->damageType != 2) return false;
    BattleWarriors* registry = Registry();
    if (!registry) return false;

    Troops* hero = warrior->getTroops();
    engine::Vector3 dir = hero->GetDir();
    Warrior* target = warrior->getTargetAttackWarrior();
    // Aims the area at the current target; otherwise it follows the hero's facing.
    if (row->isAutoAiming && target && target->getTroops())
        dir = (target->getTroops()->GetPos() - hero->GetPos()).normalized();
    const ESide own = warrior->getWarriorData().side;
    // objectSide is relative to the warrior: 2 is the opposing side, 1 its own, and other values
    // pass SIDE_None to the search.
    ESide side = row->objectSide == 2   ? (own == ESide::SIDE_Blue ? ESide::SIDE_Red : ESide::SIDE_Blue)
                 : row->objectSide == 1 ? own
                                        : ESide::SIDE_None;
    // Sign and length are split so that the loop can count the length down to zero for areas
    // behind the hero as well.
    const float sign = row->targetOffset < 0 ? -1.0f : 1.0f;
    float m = std::fabs(row->targetOffset);
    const engine::Vector3 way = dir.normalized();
    // Most skills test one position. With bulletType 2 the area is moved back towards the hero in
    // steps of 1, covering the bullet's path: an offset of 2.5 tests 2.5, 1.5 and 0.5, and an
    // offset of -2 tests 2, 1 and 0 behind the hero.
    do {
        engine::Vector3 centre = hero->GetPos() + way * m * sign;
        std::unique_ptr<Graph> shape;
        switch (row->rangeType) {
            case 2: shape = std::make_unique<Fan>(centre, static_cast<float>(row->radius), dir, row->angle); break;
            case 3:
                shape = std::make_unique<Rectangle>(centre, static_cast<float>(row->length),
                                                    static_cast<float>(row->width), dir);
                break;
            case 4: shape = std::make_unique<Circular>(centre, static_cast<float>(row->radius)); break;
            case 5: shape = std::make_unique<Circular>(centre, 100000.0f); break;
            // An unknown rangeType leaves shape null, which counts as no hit.
            default: break;
        }
        if (shape && !registry
                          ->findWarriorInGraph(*shape, side, row->objectType, row->objectState, row->objectSex)
                          .empty())
            return true;
        if (row->bulletType != 2) break;
        m -= 1.0f;
    } while (m >= 0);
    return false;
}

void SkillService::NameSkill(Warrior* warrior, const std::shared_ptr<WarriorSkill>& skill) {
    if (skill->csvSkillInfo && skill->csvSkillInfo->needObject == 1) AIService::setUseWarror(Rule(*skill), warrior);
    warrior->setCurrentSkill(skill->skillNo);
}

// Handles every skill whose rule type is 3 (disappearing) or 4 (otherwise), without stopping at
// the first. True means at least one skill was set, which happens only in PVE.
bool SkillService::deathTriggerSkill(Warrior* warrior, bool isDisappear) {
    if (!warrior || !warrior->getWarriorData().warriorSkillList) return false;
    const int32_t wanted = isDisappear ? 3 : 4;
    bool named = false;
    // A copy: naming a skill never changes the list, but the target choice raises events.
    const WarriorData::SkillList skills = *warrior->getWarriorData().warriorSkillList;
    for (const auto& skill : skills) {
        const AIXMLInfo* rule = skill ? Rule(*skill) : nullptr;
        if (!rule || rule->type != wanted) continue;
        if (skill->csvSkillInfo && skill->csvSkillInfo->needObject == 1) AIService::setUseWarror(rule, warrior);
        // Comes after the target choice, so in other battle kinds the target may still change
        // although no skill is set.
        if (Kind() != BattleKind::PVE) continue;
        if (warrior->getTroops()) warrior->getTroops()->SetPreDeath();
        warrior->setCurrentSkill(skill->skillNo);
        named = true;
    }
    return named;
}

// Rule type 5 applies to the main warrior and 9 to the others. Matching skills roll in list order,
// and the first success ends the pass.
void SkillService::injuredTriggerSkill(Warrior* warrior, bool isMainWarrior) {
    if (!warrior || !warrior->getWarriorData().warriorSkillList) return;
    const int32_t wanted = isMainWarrior ? 5 : 9;
    const WarriorData::SkillList skills = *warrior->getWarriorData().warriorSkillList;
    for (const auto& skill : skills) {
        const AIXMLInfo* rule = skill ? Rule(*skill) : nullptr;
        if (!rule || rule->type != wanted) continue;
        // Ends the whole pass, not just this skill, so matches further down the list get no roll.
        if (warrior->isSkillReleasing() || warrior->isSkillRepeat(skill->skillNo)) return;
        // The roll starts at 0, so a parameter1 of 0 never triggers.
        if (engine::Random::Range(0, 100) < rule->parameter1) {
            NameSkill(warrior, skill);
            return;
        }
    }
}

void SkillService::commonAttackTriggerSkill(Warrior* warrior) {
    if (!warrior || !warrior->getWarriorData().warriorSkillList) return;
    const WarriorData::SkillList skills = *warrior->getWarriorData().warriorSkillList;
    for (const auto& skill : skills) {
        const AIXMLInfo* rule = skill ? Rule(*skill) : nullptr;
        if (!rule || rule->type != 8) continue;
        if (warrior->isSkillReleasing() || warrior->isSkillRepeat(skill->skillNo)) return;
        // Unlike the injury trigger, a success doesn't end the loop: the next type 8 skill goes
        // through the release checks above and makes its own roll.
        if (engine::Random::Range(0, 100) < rule->parameter1) NameSkill(warrior, skill);
    }
}

}  // namespace game
