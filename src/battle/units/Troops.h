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
// The idle and walk states are the least the walk needs: idle walks when the hero is off its
// move target (not locked, not dizzy, not in the opening); walk shows the dust and returns to
// idle on arrival. Target search, skills and dashes join them with the hero's own logic; the
// other states start as their base states.
// Main thread only.
#include "battle/units/Unit.h"

namespace game {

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

    // Whether the army's chosen skill may be released now: not while escaping or retreating, nor
    // silenced or dizzy (unless the skill ignores control; the held target is let go), nor at a
    // tower, barracks or spring for a skill that needs a target; in PVE not while cooling down,
    // true without a target need or with the target within the skill's distance (a dead target
    // lets the held target go; a far one is walked to); in real-time PVP true.
    bool isSkillRelease();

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

    // Skill gating (TroopsSkillGate.cpp): whether the army's pending real-time skill was
    // requested from the fight server.
    bool isSkillCanReleaseInPvp();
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

// The hero's attack state: the combo step and the clip number the soldiers' attack copies
// (kept by the hero's attack logic).
class TroopsFSMStateAttack : public UnitFSMStateAttack {
public:
    using UnitFSMStateAttack::UnitFSMStateAttack;
    int loopAttackCount = 0;
    int attackAnimCount = 1;
};

class TroopsFSMStateIdle : public UnitFSMStateIdle {
public:
    using UnitFSMStateIdle::UnitFSMStateIdle;
    void Update(float fDelta) override { (void)fDelta; }
    StateID CheckTransitions() override;
};

class TroopsFSMStateMove : public UnitFSMStateMove {
public:
    using UnitFSMStateMove::UnitFSMStateMove;
    void Enter() override;
    void Exit() override;
    StateID CheckTransitions() override;
};

}  // namespace game
