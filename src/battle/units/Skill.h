#pragma once
// Skill: a skill in flight, released by an army and kept in its releaseSkillList until its
// state is SKILL_SID_DEATH. Its game object is the caster hero's model. It holds the released
// skill entry and row, its target army and point, and the volley rules: where it hits
// (setTargetPos), whom (searchAttackTarget, by range type and side, the shape searches of the
// army registry) and what every volley queues on each army hit (attack: damage with the
// combination rules, critical hits and life steal, healing, the life-paid hit, the buffs). Volleys queue
// only in PVE battles; a skill hit never misses. The skill's own states join it with the
// skill release. Main thread only.
#include <memory>
#include <vector>

#include "battle/units/Unit.h"
#include "tables/BattleRows.h"

namespace game {

struct WarriorSkill;
struct DefendInfo;

// The skill's states: wind-up, bullet flight, flight that hits, hits in place, end.
class SkillFSMStateIdle : public FSMState {
public:
    using FSMState::FSMState;
    void Enter() override;
    void Update(float fDelta) override;
    StateID CheckTransitions() override;
    float waitTime = 0;
    bool isComplete = false;
    float aSpeed = 1.0f;
};

class SkillFSMStateMove : public FSMState {
public:
    using FSMState::FSMState;
    void Enter() override;
    void Update(float fDelta) override;
    StateID CheckTransitions() override;
    bool IsMoveEnd = false;
    float m_distanceToTarget = 0;
    float m_angle = 40;
};

class SkillFSMStateMoveAttack : public FSMState {
public:
    using FSMState::FSMState;
    void Enter() override;
    void Update(float fDelta) override;
    StateID CheckTransitions() override;
    bool IsMoveEnd = false;
    bool isArriveTarget = false;
    bool isComplete = false;
    float m_distanceToTarget = 0;
    float m_angle = 40;
};

class SkillFSMStateAttack : public FSMState {
public:
    using FSMState::FSMState;
    void Enter() override;
    void Update(float fDelta) override;
    void Exit() override;
    StateID CheckTransitions() override;
    float lastAttackTime = 0;
    float alreadyAttackTime = 0;
    bool isComplete = false;
    float defendDelayTime = 0;
};

class SkillFSMStateDeath : public FSMState {
public:
    using FSMState::FSMState;
    void Enter() override;
};

class Skill : public Unit {
public:
    // A skill unit for the army's skill control alone (row and interruption).
    Skill(engine::GameObject* kGo, Warrior* kWarrior, const CSVSkillInfo* info) : Unit(kGo, kWarrior), skillInfo(info) {}
    // The released skill: marks the entry releasing and counts one more loop, copies the
    // caster's preparation point and sets the target point.
    Skill(engine::GameObject* kGo, Warrior* kGroup, Warrior* targetWarrior, std::shared_ptr<WarriorSkill> warriorSkill);

    void setTargetPos();
    void searchAttackTarget();
    // One volley (PVE only).
    void attack(float fDelta);
    static bool isMiss(const Warrior* attack, const Warrior* defend);
    static bool isCrit(const Warrior* attack, const Warrior* defend);
    // The critical factor: whole ten-thousandths of critMore and critLess around 1.5, at least 1.1.
    static float CritFactor(const Warrior* attack, const Warrior* defend);
    float calLossHp(const Warrior* attack, const Warrior* defend) const;
    // The row's buffs whose type-1 conditions hold (own hero HP in (parameter2, parameter1] of
    // its maximum), each queued on its receivers (the armies hit, the whole field by side, or
    // the own army), landing after the flight for a flying area skill.
    void addSkillBuff();
    // The skill's hit sound at the hero hit (a hit of effect type Skill with the hero's model);
    // a lasting skill sound (effectStyle 2) already playing on that hero is not started again.
    static void PlayHurtAudio(const Skill* skill, const Warrior* warrior, const DefendInfo& di);

    std::shared_ptr<WarriorSkill> warriorSkill;
    const CSVSkillInfo* skillInfo = nullptr;  // borrowed from the table store
    Warrior* targetWarrior = nullptr;
    engine::Vector3 targetPos;
    engine::Ref<engine::GameObject> userEffect, receptorEffect, bulletEffect;
    std::vector<Warrior*> attackTargetList;
    std::vector<Warrior*> defendedHurtTargetList, defendedBuffTargetList;
    engine::Vector3 skillPrepareTargetPos;
    bool isBreak = false;  // cut short

    // The skill unit or its army's hero is dead (the states then end the skill as cut short).
    bool IsDeadCheck() const;
    // Steps the bullet toward its aim point (arc or straight); true once arrived. In arc mode
    // the step is the bullet's forward axis and arrival within 1 m or by overshoot.
    bool StepBullet(float fDelta, float distanceToTarget, float angle);
    // Makes the bullet at the caster raised by effectHeight: the named effect, or an empty
    // carrier "<no>_Bullet" (also when the named effect cannot be made).
    void MakeBullet();

private:
    float LevelFactor() const;
    bool ownerLogged_ = false;
};

}  // namespace game
