#pragma once
// Troops: an army's commander unit, on an invisible object "Soldier_Commander_<side>_<army>".
// It carries the army's logical position, heading and move target; the formation is anchored on
// it and the soldier models follow their slots. Built in this order: the unit base, the initial
// rotation, the child "SubRoot" for attached visuals, the record's revive and locked-position
// flags, the states (create first and default for kill-target armies, else idle default), a
// disabled navigation agent for armies that walk, the snap onto the ground (x and z kept), the
// record's spawn position, and a standing move target.
//
// Movement: UpdateMove(fDelta) steps toward the move target at the record's speed, along the
// stored path when it has two points or more (point 1 is dropped once a step reaches it), never
// past the target; both formations follow after each step. The explicit-point UpdateMove also
// puts the living soldiers on their slots. An about-turn of 170 degrees or more swaps the
// soldiers' slots so the front rank stays in front.
//
// States (idle, walk, dash, knock-back, air, knock-down, death, the normal attack) and the
// hero's engagement rules (attack readiness, target search, attack positions, following, the
// counter-attack and the skill gates) are below and in TroopsStates.cpp, TroopsAttack.cpp and
// TroopsTargeting.cpp. The skill states join them with the skill release.
// Main thread only.
#include "battle/flow/WarriorData.h"
#include "battle/units/Unit.h"
#include "core/TimeInvoker.h"

namespace game {

struct AnimMoveXMLInfo;

class Troops : public Unit {
public:
    Troops(engine::GameObject* kGo, Warrior* kWarror);

    engine::GameObject* GetSubRoot() const { return subRoot.get(); }
    engine::Quaternion GetInitQuaternion() const { return initQuaternion; }
    bool IsLockPosition() const { return isLockPosition; }
    engine::NavMeshAgent* GetNavMeshAgent() const { return navMeshAgent.get(); }

    // ---- overrides ----
    void Pause() override { SetAnimSpeed(0); }
    void Resume() override { Unit::Resume(); }
    void UpdateMove(float fDelta) override;
    void UpdateRotation(float fDelta) override;
    void UpdateKickBack(float fDelta) override;
    void set_Selected(bool value) override;
    bool get_Selected() const override { return selected; }

    // One step toward the point at the speed; true (and standing) when already within the stop
    // distance (squared). Living soldiers are put on their slots; with updateRotation they and
    // the hero turn to the hero's heading.
    bool UpdateMove(float fDelta, float speed, engine::Vector3 target, float stopSqrDistance, bool updateRotation);
    // Puts the hero (and the whole formation) at the point at once: snapped onto the ground
    // (x and z from the ground too), made reachable first with isNavMesh; the hero stands
    // there and every soldier takes its slot.
    void moveTo(engine::Vector3 target, bool isNavMesh);
    // False for the kinds that stand like buildings (8, 9, 10, 11, 14, 15, 16).
    bool canRotation() const;
    // The knock-back: the caller sets the kick flag first. The step runs at the Base value
    // "Condition198" (read every step).
    void KickBack(engine::Vector3 targetPos) { updateTargetPos(targetPos, false, true); }
    void setSelectEffectScale(float scale);

    // ---- engagement (TroopsTargeting.cpp) ----
    // A normal attack may start now: the combo cool-down (attackSpeed since lastAttackTime) is
    // over and isAttackTarget agrees; during the cool-down the attack command is dropped.
    bool isAttack();
    // The target (or its lack) allows a normal attack now; an AI army in reach whose place is
    // taken walks to a free point around the target first (isBlockMove until it stands there).
    bool isAttackTarget();
    // Chooses or keeps the army's target; in PVE walks toward it (isMoveToAttackTarget) or, for a
    // red army without target, patrols around its spawn point at most every 2 s.
    void searchAttackTarget(bool isMoveToAttackTarget);
    void searchAttackTarget() { searchAttackTarget(true); }
    // Keeps a blue follower within 8 m of the selected army (placed at once beyond 25 m).
    void checkMainDistance();
    // A red army hit by `attack` takes it as target when it has none and calls its neighbours
    // within Base "Condition150" that have none.
    void counterAttack(Warrior* attack);
    // The lane battles' AI (TroopsLane.cpp): soldier and tower armies fight what is near and
    // otherwise march to the enemy lane point nearest the enemy's nearest building; AI heroes
    // wait for the first wave, prefer enemy heroes, go home below 30 % HP and wait there until
    // whole; every other army searches as usual.
    void AttackMutualLogic();
    // A non-main lane hero hit by a tower retreats beyond the tower's reach, unless it is
    // finishing that tower (at most 10 % HP left).
    void AttackMutualUnderAttackLogic(Warrior* attack);
    bool isSkillHasPrepare() const;
private:
    void AttackMutualSoliderLogic();
    void AttackMutualHeroLogic();
    bool isArriveBorthPos() const;
public:
    bool isSkillHasPower() const;
    bool isSkillRelease();
    // The skill state the chosen skill starts in (prepare, power or attack), or the given id
    // when the skill may not be released now.
    StateID SkillChoice(StateID stay);
    // The hit checks (death, pre-death, knock-back, air, knock-down), or the given id.
    StateID HitChecks(StateID stay) const;
    // max(0, distance between the heroes - the target's modelRadius).
    float GapTo(const Warrior* target) const;
    // Another living, not main, not walking army stands within 3 m of the point.
    bool IsOccupied(engine::Vector3 point) const;
    // The best free point around the target at radius (x outer, z inner; strictly nearer wins).
    engine::Vector3 getMinAroundPoint(engine::Vector3 target, float radius) const;
    // Walks to an attack position around the target when the move target is out of the band.
    void MoveToAttackTarget();
    // Real-time fights: asks the fight server to release the chosen skill that needs a target
    // once it is within the row's distance (not while dizzy or silenced); true when sent.
    bool isSkillCanReleaseInPvp();
    // Real-time fights: sends the normal-attack request when the army's isAttack flag asks for
    // it, at most every 0.2 s, not while knocked or dashing; a target out of reach is walked to.
    void isCommonAttackCanReleaseInPvp();

    bool get_Auto() const { return Auto; }
    void set_Auto(bool value) { Auto = value; }
    bool get_IsCloaking() const { return IsCloaking; }
    // Cloaked: an army on the selected army's side turns translucent; any other is hidden with
    // its sub-root. Uncloaking undoes the same.
    void set_IsCloaking(bool value);

    bool Auto = false;               // under automatic control
    bool blockTargetAttack = false;  // focus fire: keeps the side's common target
    bool IsCloaking = false;         // hidden from enemies' target search (set through set_IsCloaking)
    bool isAttackFly = false;
    bool isAttackDown = false;
    bool isBreakDefend = false;
    engine::Vector3 attackDownTargetPos;
    engine::Vector3 attackBackTargetPos;
    Warrior* attackDownOrBackSource = nullptr;
    bool isSilent = false;
    bool isSwim = false;
    bool isLockPosition = false;
    bool isQuickMove = false;
    bool isImmuneHurt = false;
    bool isPrepareBreak = false;
    bool isAttackCommand = false;
    float lastAttackTime = 0;
    float lastSendAttackTime = 0;
    bool isSkillPowerEnd = false;
    bool isImmuneBuff = false;
    bool isCounterAttack = false;
    bool isQuickMoveEnd = false;
    bool isQuickMoveCD = false;
    bool selected = false;
    float lastPatrolTime = 0;
    engine::Vector3 skillPrepareTargetPos;
    bool isBlockMove = false;
    bool isEscape = false;
    bool isRetreat = false;
    bool isJoystickMove = false;
    // The last normal attack the fight server reported (real-time fights): whether it lunges,
    // the lunge's end point and speed.
    struct CommonAttackInfo {
        bool isAnimMove = false;
        engine::Vector3 animTarget;
        float animSpeed = 0;
    };
    CommonAttackInfo commonAttackInfo;
    // The combo number of the reported attack.
    uint8_t get_AttackCount() const { return AttackCount; }
    void set_AttackCount(uint8_t value) { AttackCount = value; }

    // Forgets the stored path (a dropped skill's walk toward its target).
    void ClearPathList() { pathList.clear(); }

protected:
    std::unique_ptr<FSMState> MakeState(StateID id) override;

private:
    // Both formations on the hero's position and heading.
    void FollowFormations();
    // A step along the velocity at the speed, no longer than the way to the target.
    engine::Vector3 Step(engine::Vector3 velocity, float fDelta, float speed, engine::Vector3 target) const;

    engine::Quaternion initQuaternion;
    engine::Ref<engine::GameObject> subRoot;
};

// ---- the hero's states ----------------------------------------------------------------------

// Entering the field: the base entry state unchanged.
class TroopsFSMStateCreate : public UnitFSMStateCreate {
public:
    using UnitFSMStateCreate::UnitFSMStateCreate;
};

// Standing: one target search on entry, then one every 0.3 s of idle ticks (the invoker lives
// with the state, so its count-down is not reset by a new entry).
class TroopsFSMStateIdle : public UnitFSMStateIdle {
public:
    TroopsFSMStateIdle(StateID eID, FSMControl* kControl);
    void Enter() override;
    void Update(float fDelta) override;
    StateID CheckTransitions() override;

private:
    Troops* troops;
    bool mutualFight = false;  // fight type 11 or 13, read at construction
    TimeInvoker searchTarget;
};

// Walking: searches every 0.5 s, dashes when CanQuickMove allows.
class TroopsFSMStateMove : public UnitFSMStateMove {
public:
    TroopsFSMStateMove(StateID eID, FSMControl* kControl);
    void Enter() override;
    void Update(float fDelta) override;
    void Exit() override;
    StateID CheckTransitions() override;
    // Whether the hero should dash at its target now (eight rules, the first that fails says no).
    bool CanQuickMove();

    float searchTargetDelay = 0;
    bool isQuickMove = false;
    bool isPvpCanQuickMove = false;
    float quickMoveDis = 0;

private:
    Troops* troops;
};

// The dash: speed factor aSpeed grows by 0.4 a frame (× 35 m/s), at most 2.0 s.
class TroopsFSMStateQuickMove : public UnitFSMStateQuickMove {
public:
    using UnitFSMStateQuickMove::UnitFSMStateQuickMove;
    void Enter() override;
    void Update(float fDelta) override;
    void Exit() override;
    StateID CheckTransitions() override;

    float aSpeed = 0;
    bool isArrive = false;
    engine::Vector3 targetPos;
    float useTime = 0;
};

// Knocked back: a slide at Base "Condition198" m/s to attackBackTargetPos, at least 0.4 s.
class TroopsFSMStateUnderAttack : public UnitFSMStateUnderAttack {
public:
    using UnitFSMStateUnderAttack::UnitFSMStateUnderAttack;
    void Enter() override;
    void Update(float fDelta) override;
    void Exit() override;
    StateID CheckTransitions() override;
    // Reports the end of the slide to the fight server (real-time fights, by the rules' armies).
    void syncToServerInPvp();

    float time = 0;
    float attackBackSpeed = 0;
    bool moveEnd = false;
    bool syncToServer = false;
};

// Knocked into the air for Base "Condition199" seconds.
class TroopsFSMStateAttackFly : public FSMState {
public:
    TroopsFSMStateAttackFly(StateID eID, FSMControl* kControl) : FSMState(eID, kControl) {}
    void Enter() override;
    void Update(float fDelta) override { time -= fDelta; }
    void Exit() override;
    StateID CheckTransitions() override;

    float time = 0.8f;
};

// Knocked down for Base "Condition197" seconds, sliding at 7 m/s to attackDownTargetPos; after
// 0.6 s with the slide ended the hero may act again before the end.
class TroopsFSMStateAttackDown : public UnitFSMStateAttackDown {
public:
    using UnitFSMStateAttackDown::UnitFSMStateAttackDown;
    void Enter() override;
    void Update(float fDelta) override;
    void Exit() override;
    StateID CheckTransitions() override;
    void syncToServerInPvp();

    float time = 0;
    float endTime = 0;
    bool moveEnd = false;
    bool syncToServer = false;
};

// Dead until the army revives; the main army's hero unit is never hidden.
class TroopsFSMStateDeath : public UnitFSMStateDeath {
public:
    using UnitFSMStateDeath::UnitFSMStateDeath;
    void Enter() override;
    void Update(float fDelta) override;
    StateID CheckTransitions() override;
    void ClearUnusualState();
};

// The normal attack (TroopsAttack.cpp): combos timed by arm type or single attacks; in PVE
// every strike builds and queues its hit record with the rules below, in real-time fights it
// replays what the fight server reports.
class TroopsFSMStateAttack : public UnitFSMStateAttack {
public:
    TroopsFSMStateAttack(StateID eID, FSMControl* kControl) : UnitFSMStateAttack(eID, kControl) {}
    void Enter() override;
    void Exit() override;
    void Update(float fDelta) override;
    StateID CheckTransitions() override;

    // ---- the hit rules of the normal attack ----
    // One draw of the chance: d = clamp(miss - hit, 1, max), (d^0.04 - 1)^2 clamped to [0, 1].
    static bool isMiss(const Warrior* attack, const Warrior* defend);
    static float MissChance(const Warrior* attack, const Warrior* defend);
    // One draw of the chance: d = clamp(crit - critAvo, 1, max), (d^0.001 - 1) d^0.36 in [0, 1].
    static bool isCrit(const Warrior* attack, const Warrior* defend);
    static float CritChance(const Warrior* attack, const Warrior* defend);
    // clamp(1.5 + critMore / 10000 - critLess / 10000 (whole parts), 1.1, max).
    static float CritFactor(const Warrior* attack, const Warrior* defend);
    // The damage of the current combo hit (loopAttackCount); at least 1.
    float calLossHp(const Warrior* attack, const Warrior* defend) const;
    static bool isBackAttack(const Warrior* attack, const Warrior* defend);
    static bool isFlankAttack(const Warrior* attack, const Warrior* defend);
    // The hit record of a strike on the target (none: only the landing point is set).
    DefendInfo BuildDefendInfo(Warrior* attack, Warrior* target) const;

    float lastAttackTime = 0;
    int loopAttackCount = 1;
    int attackAnimCount = 1;
    engine::Vector3 animMoveTarget;
    const AnimMoveXMLInfo* animMoveXMLInfo = nullptr;
    bool animMove = false;
    engine::Ref<engine::GameObject> attackEffect;

private:
    void UpdatePve(float fDelta);
    void UpdatePvp(float fDelta);
    bool IsInAttackRange(const Warrior* target) const;
    const AnimMoveXMLInfo* GetAnimMoveXMLInfo() const;
    void checkAnimMove(Warrior* target, DefendInfo& defend);
    void cameraVibrate();
    void DetachEffect();
};

}  // namespace game
