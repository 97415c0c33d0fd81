// The hero's engagement rules: attack readiness, the target check, the target search with
// walking to an attack position and patrols, following the player's army, the counter-attack
// with its call for help, and the skill gates.
#include <cstdlib>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightDef.h"
#include "battle/flow/FightMain.h"
#include "battle/units/BattleKind.h"
#include "battle/units/Graph.h"
#include "battle/units/HeroFightRequests.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "battle/units/WarriorMoveObstacleDetector.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "model/RoleData.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "tables/BattleRows.h"
#include "tables/XmlFile.h"

namespace game {

using engine::Vector3;

namespace {

using battlekind::Kind;
using battlekind::FightType;

// Null when no fight is running, so the callers test the result before use.
BattleWarriors* Registry() {
    FightMain* fight = FightMain::s_instance();
    return fight ? &fight->getBattleWarriors() : nullptr;
}

// True also guarantees that getTroops() is not null, which the methods below rely on.
bool HeroAlive(const Warrior* w) {
    return w && w->getTroops() && !w->getTroops()->GetDeath();
}

}  // namespace

// Distance from this hero's centre to the edge of the target's model, never negative: 5 apart with
// a model radius of 1.5 gives 3.5, and 1 apart gives 0. A missing target gives 0 as well, which
// looks like contact, so callers check the target first.
float Troops::GapTo(const Warrior* target) const {
    if (!target || !target->getTroops()) return 0;
    float d = Vector3::Distance(GetPos(), target->getTroops()->GetPos()) - target->getWarriorData().modelRadius;
    return d > 0 ? d : 0;
}

// Asks about a circle of radius 3 around the point. Without a registry each point counts as free.
bool Troops::IsOccupied(Vector3 point) const {
    BattleWarriors* reg = Registry();
    return reg && reg->isExistWarriorInGraph(GetWarrior(), Circular(point, 3.0f));
}

// The order sets which condition wins when several hold, death first. The caller passes its own
// state ID and compares the result with it: equal means no hit forces a change.
StateID Troops::HitChecks(StateID stay) const {
    if (GetDeath()) return StateID::UNIT_SID_DEATH;
    if (m_bPreDeath) return StateID::UNIT_SID_PREPDEATH;
    if (m_bKick) return StateID::UNIT_SID_UNDER_ATTACK;
    if (isAttackFly) return StateID::UNIT_SID_ATTACK_FLY;
    if (isAttackDown) return StateID::UNIT_SID_ATTACK_DOWN;
    return stay;
}

// Preparation goes before power-up when a skill has both, and a skill with neither is released
// directly. This is more than a query, as isSkillRelease() may start a walk towards the target or
// close a looped skill.
StateID Troops::SkillChoice(StateID stay) {
    if (!isSkillRelease()) return stay;
    if (isSkillHasPrepare()) return StateID::UNIT_SID_SKILL_PREPARE;
    if (isSkillHasPower()) return StateID::UNIT_SID_SKILL_POWER;
    return StateID::UNIT_SID_SKILL_ATTACK;
}

// ---- attack readiness ----

bool Troops::isAttack() {
    Warrior* army = GetWarrior();
    if (!army) return false;
    // attackSpeed is used as the seconds between two blows: with 2 and a last blow at 10.0, the
    // hero is ready from 12.0. A command given before that is dropped by the lines below and not
    // kept for later.
    if (army->getWarriorData().attackSpeed <= engine::Time::time() - lastAttackTime) return isAttackTarget();
    isAttackCommand = false;
    return false;
}

// Tells whether a strike is possible now, apart from the recharge time that isAttack() checks. It
// can also redirect the hero: in PVE a crowded hero is sent to a free point near its target, and
// false is returned.
bool Troops::isAttackTarget() {
    Warrior* army = GetWarrior();
    if (!army) return false;
    const WarriorData& d = army->getWarriorData();
    if (isEscape || isRetreat || army->existBuff(25) || d.ad <= 0 || isBlockMove) return false;
    BattleState kind = Kind();
    Warrior* target = army->getTargetAttackWarrior();
    // A commanded strike may go ahead with no target: in PVE for the main army only, in PVP for
    // whichever army holds the command.
    if (!target) {
        if (!isAttackCommand) return false;
        if (kind == BattleState::PVE) return d.isMain;
        return kind == BattleState::PVP;
    }
    if (!HeroAlive(target) || target->getWarriorData().side == d.side) return false;
    // In PVP the command alone decides; the reach is tested earlier, in
    // isCommonAttackCanReleaseInPvp(), before the request is sent.
    if (kind == BattleState::PVP) return isAttackCommand;
    if (kind != BattleState::PVE) return false;
    float gap = GapTo(target);
    bool manualMain = d.isMain && !Auto;
    // Out of reach, only a manually played main army may still strike, and only on command while
    // its dash is cooling down. With the dash available the answer is false, which leaves room for
    // the walking state to dash.
    if (gap < d.minAttackRange || gap > d.attackRange) return manualMain && isQuickMoveCD && isAttackCommand;
    if (manualMain) return isAttackCommand;
    BattleWarriors* reg = Registry();
    // From here on the hero is in reach and the question is only whether it stands too close to
    // others. It strikes from where it is when the place is free, when no free point exists around
    // the target, when it cannot move, or when it already stands at the chosen point.
    if (!IsOccupied(GetPos())) return true;
    if (reg && !reg->isExistUnblockPoint(target, d.attackRange)) return true;
    if (!(d.speed > 0)) return true;
    Vector3 point = getMinAroundPoint(target->getTroops()->GetPos(), d.attackRange);
    updateTargetPos(point, true, true);
    if (ArriveTarget()) return true;
    // Blocks strikes during the sidestep. The idle state clears it on arrival and keeps the same
    // target.
    isBlockMove = true;
    return false;
}

// Tries eight points on a circle around the target and returns the nearest one that is free, or
// the nearest of all eight when none is, so the caller gets a usable position in either case.
Vector3 Troops::getMinAroundPoint(Vector3 target, float radius) const {
    Vector3 pos = GetPos();
    bool haveFree = false;
    Vector3 bestFree, bestAny;
    float freeDist = 0, anyDist = 0;
    bool haveAny = false;
    for (int x = -1; x <= 1; ++x)
        for (int z = -1; z <= 1; ++z) {
            if (x == 0 && z == 0) continue;
            // Normalising puts the diagonal points on the same circle as the straight ones: with a
            // radius of 4 the corner (1, 1) becomes about (2.83, 2.83) and not (4, 4).
            Vector3 p = target + Vector3(static_cast<float>(x), 0, static_cast<float>(z)).normalized() * radius;
            float dist = Vector3::Distance(pos, p);
            if (!haveAny || dist < anyDist) {
                haveAny = true;
                anyDist = dist;
                bestAny = p;
            }
            Vector3 hit;
            // Free means that nobody stands there and that no obstacle lies between the target and
            // the point, so the hero does not end up behind a wall from its target.
            bool free = !IsOccupied(p) && !WarriorMoveObstacleDetector::Detect(target, p, hit);
            if (free && (!haveFree || dist < freeDist)) {
                haveFree = true;
                freeDist = dist;
                bestFree = p;
            }
        }
    return haveFree ? bestFree : bestAny;
}

void Troops::MoveToAttackTarget() {
    Warrior* army = GetWarrior();
    Warrior* target = army ? army->getTargetAttackWarrior() : nullptr;
    if (!target || !target->getTroops()) return;
    const WarriorData& d = army->getWarriorData();
    Vector3 targetPos = target->getTroops()->GetPos();
    // The gap (less the target's model radius) from the target's hero to the move target; to
    // the hero itself once it stands there: a hero stops within 0.1 of its move target, and one
    // whose move target lay at the edge of its reach could stand just outside it, neither
    // striking nor walking on while the target stood.
    float g = Vector3::Distance(targetPos, ArriveTarget() ? GetPos() : m_kTargetPos) - target->getWarriorData().modelRadius;
    if (g < 0) g = 0;
    if (g >= d.minAttackRange && g <= d.attackRange) return;
    // Aims half a unit off the bound that was missed, so that stopping slightly short still counts
    // as in reach. With an attack range of 6 and a gap of 9, the hero heads for a circle of radius
    // 5.5 around the target.
    float radius = g < d.minAttackRange ? d.minAttackRange + 0.5f : d.attackRange - 0.5f;
    updateTargetPos(getMinAroundPoint(targetPos, radius), true, true);
}

// ---- target search ----

void Troops::searchAttackTarget(bool isMoveToAttackTarget) {
    Warrior* army = GetWarrior();
    BattleWarriors* reg = Registry();
    if (!army || !reg) return;
    const WarriorData& d = army->getWarriorData();
    int kind = static_cast<int>(d.miliType);
    if (d.isSneak || kind == 6 || kind == 9 || kind == 10) return;
    if (FightType() == 14 && (kind == 12 || d.isSingleSoldier)) return;
    bool found = false;
    // While blockTargetAttack is up the held target is not exchanged. If its hero has died, this
    // pass clears the target and the next one, finding none, lowers the flag; the free search
    // resumes on the pass after that.
    if (blockTargetAttack) {
        Warrior* held = army->getTargetAttackWarrior();
        if (!held) blockTargetAttack = false;
        else if (!HeroAlive(held)) army->setTargetAttackWarrior(nullptr);
        else found = true;
    } else {
        Warrior* current = army->getTargetAttackWarrior();
        // A dead or cloaked target is dropped before the registry searches, so the army does not
        // enter the search still holding it.
        if (current && (!HeroAlive(current) || current->getTroops()->get_IsCloaking()))
            army->setTargetAttackWarrior(nullptr);
        Warrior* chosen = reg->searchAttackTarget(army);
        army->setTargetAttackWarrior(chosen);
        found = chosen != nullptr;
    }
    BattleState state = reg->GetBattleState();
    if (state == BattleState::PVP) {
        // In PVP the search moves nobody. It marks the player's other armies as wanting to attack,
        // and isCommonAttackCanReleaseInPvp() turns that mark into a request.
        if (d.userId == RoleData::Instance().PvpRoleId && !d.isMain && found) army->isAttack = true;
        return;
    }
    if (state != BattleState::PVE || kind == 8) return;
    if (army->getTargetAttackWarrior()) {
        // A manually played main army walks to its target only on an attack command; the other
        // armies do so whenever the caller allows it.
        if (isMoveToAttackTarget && (!d.isMain || Auto || isAttackCommand)) MoveToAttackTarget();
        return;
    }
    // From here on it is the patrol of red armies without a target, bosses excepted.
    if (d.side != ESide::SIDE_Red || d.isBoss) return;
    float now = engine::Time::time();
    int type = FightType();
    if (now - lastPatrolTime < FightDef::FIGHT_PATROL_TIME || (type >= 10 && type <= 13)) return;
    int a = engine::Random::Range(-1, 1);
    int b = engine::Random::Range(-1, 1);
    // Taken from the spawn position and not from where the hero stands, so that repeated patrols
    // stay around the same place. Only the height comes from the hero.
    Vector3 point = Vector3(d.spawnPosition.x, GetPos().y, d.spawnPosition.z) +
                    Vector3(static_cast<float>(a), 0, static_cast<float>(b)).normalized() * FightDef::FIGHT_PATROL_RADIUS;
    lastPatrolTime = now;
    updateTargetPos(point, true, true);
}

// ---- following and counter-attack ----

void Troops::checkMainDistance() {
    Warrior* army = GetWarrior();
    BattleWarriors* reg = Registry();
    if (!army || !reg) return;
    Warrior* leader = reg->get_SelectedWarrior();
    if (!leader || leader == army || !leader->getTroops()) return;
    const WarriorData& d = army->getWarriorData();
    BattleState state = reg->GetBattleState();
    bool pve = state == BattleState::PVE;
    if (pve) {
        if (d.side != ESide::SIDE_Blue || d.isMain || d.userId != leader->getWarriorData().userId) return;
    } else if (state == BattleState::PVP) {
        if (d.userId != RoleData::Instance().PvpRoleId || d.isMain || d.isSingleSoldier) return;
    } else {
        return;
    }
    Troops* lead = leader->getTroops();
    Vector3 leaderPos = lead->GetPos();
    // Compared squared: an army within 8 units of the leader stays where it is.
    if ((leaderPos - GetPos()).sqrMagnitude() <= 64.0f) return;
    Vector3 offset(engine::Random::Range(-1.0f, 1.0f), 0, engine::Random::Range(0.0f, 1.0f));
    int kind = static_cast<int>(d.miliType);
    if (kind >= 1 && kind <= 3) {
        Vector3 dir = lead->GetDir();
        Vector3 right = lead->GetTransform() ? lead->GetTransform()->right() : Vector3::right;
        // Kinds 1 to 3 take a place ahead of the leader, relative to the way it faces. After the
        // factor of 7 below that is 7 units forward and up to 7 to either side.
        offset = dir + right * engine::Random::Range(-1.0f, 1.0f);
    }
    Vector3 dest = leaderPos + offset * 7.0f;
    if (!pve) {
        updateTargetPos(dest, true, true);
        return;
    }
    Vector3 hit;
    // If the chosen spot is behind an obstacle, the leader's own position is tried; if that is
    // blocked as well, moveTo() is used in place of a straight walk.
    if (WarriorMoveObstacleDetector::Detect(GetPos(), dest, hit)) {
        if (WarriorMoveObstacleDetector::Detect(GetPos(), leaderPos, hit)) {
            moveTo(leaderPos, false);
            return;
        }
        dest = leaderPos;
    }
    // The limit is 25 units, squared. A spot 24 away is set as the move target directly, one at 25
    // or more goes through moveTo().
    if ((dest - GetPos()).sqrMagnitude() < 625.0f) updateTargetPos(dest, true, true);
    else moveTo(dest, false);
}

// Only armies that are not blue and not main react, and not in fight types 11 and 13. A target the
// army already has is kept, but the call for help below goes out all the same.
void Troops::counterAttack(Warrior* attack) {
    Warrior* army = GetWarrior();
    if (!army || !attack) return;
    const WarriorData& d = army->getWarriorData();
    int type = FightType();
    if (type == 11 || type == 13 || d.isMain || d.isSneak || d.ad <= 0 || d.side == ESide::SIDE_Blue) return;
    if (!army->getTargetAttackWarrior()) {
        isCounterAttack = true;
        army->setTargetAttackWarrior(attack);
    }
    BattleWarriors* reg = Registry();
    if (!reg) return;
    float radius = 0;
    if (const BaseInfo* row = XmlFile::Instance().GetBaseInfo("Condition150"))
        radius = std::strtof(row->Amount.c_str(), nullptr);
    // Looks among armies of the same side around this hero. Those already holding a target are
    // left alone, and the helpers are given the attacker directly without a counterAttack() of
    // their own, so the alarm does not spread from one to the next.
    for (Warrior* w : reg->findWarriorInGraph(Circular(GetPos(), radius), d.side, 0, 0, -1)) {
        if (w == army || w->getWarriorData().isMain || w->getTargetAttackWarrior() || w->getWarriorData().ad <= 0)
            continue;
        w->getTroops()->isCounterAttack = true;
        w->setTargetAttackWarrior(attack);
    }
}

// ---- skill gates ----

bool Troops::isSkillHasPrepare() const {
    const Warrior* army = GetWarrior();
    return army && army->currentSkill && army->currentSkill->csvSkillInfo &&
           army->currentSkill->csvSkillInfo->prepareTime != 0;
}

bool Troops::isSkillHasPower() const {
    const Warrior* army = GetWarrior();
    return army && army->currentSkill && army->currentSkill->csvSkillInfo &&
           army->currentSkill->csvSkillInfo->powerTime > 0;
}

// Decides whether the current skill may go off now. In PVE it also acts on what it finds: it walks
// towards a target out of range, and it ends a looped skill whose target is gone.
bool Troops::isSkillRelease() {
    Warrior* army = GetWarrior();
    if (!army || isEscape || isRetreat || !army->currentSkill) return false;
    WarriorSkill& skill = *army->currentSkill;
    const CSVSkillInfo* row = skill.csvSkillInfo;
    if (!row) return false;
    if ((isSilent || isSwim) && !row->ignoreControlRelease) {
        // A hero that cannot cast must not stay tied to the target held for the skill, so the next
        // search is free to choose.
        blockTargetAttack = false;
        return false;
    }
    Warrior* target = army->getTargetAttackWarrior();
    int targetKind = target ? static_cast<int>(target->getWarriorData().miliType) : 0;
    if (target && (targetKind == 8 || targetKind == 9 || targetKind == 10) && row->needObject == 1) return false;
    BattleState kind = Kind();
    if (kind == BattleState::PVE) {
        if (army->isSkillRepeat(skill.skillNo)) return false;
        if (row->needObject != 1) return true;
        if (!target) {
            // A looped skill that has already gone off at least once cannot continue without a
            // target. It is closed here: the count goes back to 0, the release time is set to now,
            // and the release is announced.
            if (row->loopCount >= 1 && skill.loopCount >= 1) {
                skill.isReleasing = false;
                blockTargetAttack = false;
                skill.loopCount = 0;
                skill.lastReleaseTime = engine::Time::time();
                MessageDispatcher::Instance().FireReleaseSkill(1, army, &skill);
            }
            return false;
        }
        if (!HeroAlive(target)) {
            blockTargetAttack = false;
            return false;
        }
        Vector3 targetPos = target->getTroops()->GetPos();
        // Measured between the centres, without the model radius that GapTo() takes off. With a
        // skill distance of 10, a target 10 away is in range, and one 11 away makes the hero walk
        // closer.
        if (Vector3::Distance(GetPos(), targetPos) <= static_cast<float>(row->distance)) return true;
        updateTargetPos(SamplePosition(targetPos, false), true, true);
        return false;
    }
    return kind == BattleState::PVP;
}

// ---- real-time requests ----

bool Troops::isSkillCanReleaseInPvp() {
    // Sends the release request itself when the tests pass, so true means that a request has just
    // gone out. It works on currentPvpSkill, whereas the other skill gates read currentSkill.
    Warrior* army = GetWarrior();
    if (!army || Kind() != BattleState::PVP || !army->currentPvpSkill) return false;
    const CSVSkillInfo* row = army->currentPvpSkill->csvSkillInfo;
    if (!row || row->needObject != 1 || isSwim || isSilent) return false;
    Warrior* target = army->getTargetAttackWarrior();
    if (!target || !target->getTroops()) return false;
    if (Vector3::Distance(GetPos(), target->getTroops()->GetPos()) > static_cast<float>(row->distance)) return false;
    HeroFightRequests::ReleaseSkillReq(army, target, army->currentPvpSkill->skillNo);
    return true;
}

void Troops::isCommonAttackCanReleaseInPvp() {
    Warrior* army = GetWarrior();
    if (!army || Kind() != BattleState::PVP) return;
    if (GetDeath() || m_bKick || isAttackDown || isAttackFly || !army->isAttack) return;
    float now = engine::Time::time();
    // At most one request in 0.2 seconds. A press that comes sooner is not lost, as isAttack stays
    // up for a later call.
    if (now - lastSendAttackTime <= 0.2f) return;
    auto send = [&](bool noTarget) {
        // Lowering the flag on sending makes one wish to attack one request.
        army->isAttack = false;
        lastSendAttackTime = now;
        HeroFightRequests::CommonAttackReq(army, noTarget);
    };
    if (isQuickMoveEnd) {
        isQuickMoveEnd = false;
        send(false);
        return;
    }
    // Before the machine has a current state, the state it is heading for is used. During a dash
    // nothing is sent; the request follows when the dash has ended.
    StateID state = GetCurrentState() ? GetCurrentStateID() : m_kMachine.GetGoalID();
    if (state == StateID::UNIT_SID_QUICK_MOVE) return;
    Warrior* target = army->getTargetAttackWarrior();
    if (!target) {
        // The search may give the army a target before the request is built, but the request is
        // sent whether one was found or not.
        searchAttackTarget(false);
        send(false);
        return;
    }
    if (!HeroAlive(target) || target->getWarriorData().side == army->getWarriorData().side) return;
    if (GapTo(target) > army->getWarriorData().attackRange) {
        // Out of reach with the dash cooling down, the blow is requested as one without a target.
        // Otherwise the hero walks up and isAttack stays raised, so a later call sends the request
        // once the target is in reach.
        if (isQuickMoveCD) send(true);
        else updateTargetPos(target->getTroops()->GetPos(), true, true);
        return;
    }
    send(false);
}

}  // namespace game
