#pragma once
// Unit: one model on the battle field bound to its army: the commander (Troops), every soldier
// model (Soldier) and every flying skill derive from it. The base gives position and facing from
// the transform, a move target snapped to the navigation and optionally routed, a straight step
// and an instant turn, the death / pre-death / kick-back / visibility flags, clips through the
// baked vertex animation in the holder component when it has one (a converted soldier) or else
// the model's legacy animation component, and clean-up when the battle is left.
//
// The model is held as an engine reference: a model destroyed behind the army's back reads as
// gone (zero position, no clip, no step). The army outlives its units (it lives until the
// battle scene is left), so the army pointer is plain.
//
// The base states (UnitFSMState...) hold what the commander's and the soldiers' states share.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "battle/units/FSMControl.h"
#include "battle/units/FSMState.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace game {

class Warrior;
class FrameMeshAnimation;
class FrameMeshAnimationHolder;
class IFrameMeshAnimationPlayer;

class Unit : public FSMControl {
public:
    // Binds the unit to its model (required) and army and subscribes the exit handler.
    Unit(engine::GameObject* kGo, Warrior* kGroup);
    ~Unit() override;

    // ---- virtual operations ----
    virtual void Hide(bool isSkillHide);
    virtual void Show();
    virtual void Pause() { SetAnimSpeed(0); }
    virtual bool AnimPlaying(const std::string& strAnim);
    virtual void PlayAnim(const std::string& strAnim, bool isQueued, bool isCross, bool isAlwaysAnimate);
    virtual void Resume() {
        if (m_kGameObject) SetAnimSpeed(1);
    }
    virtual void SetAnimSpeed(float fSpeed);
    virtual void SetVel(engine::Vector3 kVel) { m_kVel = kVel; }
    virtual void SetVel(float fVert, float fHori) { m_kVel = engine::Vector3(fHori, 0, fVert); }
    virtual void updateTargetPos(engine::Vector3 target) { updateTargetPos(target, false, true); }
    virtual void updateTargetPos(engine::Vector3 target, bool isNavMesh, bool isCorrect);
    virtual void Update(float fDelta);
    virtual void UpdateMove(float fDelta);
    virtual void UpdateRotation(float fDelta);
    virtual void UpdateKickBack(float fDelta) { Unit::UpdateMove(fDelta); }
    virtual void set_Selected(bool value);
    virtual bool get_Selected() const;
    virtual void SetRevive() { SetDeathFlag(false); }
    virtual void OnExitBattle() {}

    // ---- accessors ----
    engine::Vector3 GetPos() const;
    engine::Vector3 GetDir() const;
    engine::Transform* GetTransform() const { return m_kTransform.get(); }
    engine::GameObject* GetGameObject() const { return m_kGameObject.get(); }
    Warrior* GetWarrior() const { return m_kWarrior; }
    engine::Vector3 GetVel() const { return m_kVel; }
    bool GetDeath() const { return m_bDeath; }
    void SetDeath() { SetDeathFlag(true); }
    // How many times any unit's death flag has been set so far: who was found alive is still
    // alive for as long as this number is the same.
    static uint64_t DeathChanges() { return s_deathChanges; }
    bool GetPreDeath() const { return m_bPreDeath; }
    void SetPreDeath() { m_bPreDeath = true; }
    bool IsKick() const { return m_bKick; }
    void SetKick(bool isKick) { m_bKick = isKick; }
    engine::Vector3 GetTargetPos() const { return m_kTargetPos; }
    void SetTargetPos(engine::Vector3 kPos) { m_kTargetPos = kPos; }
    engine::Vector3 GetTargetDir() const { return m_kTargetDir; }
    void SetTargetDir(engine::Vector3 kDir) { m_kTargetDir = kDir; }
    Unit* GetTargetUnit() const { return m_kTargetUnit; }
    void SetTargetUnit(Unit* unit) { m_kTargetUnit = unit; }
    int getIndex() const { return m_nIndex; }
    void setIndex(int index) { m_nIndex = index; }
    float GetAnimSpeed() const { return m_fAnimSpeed; }
    bool IsVisible() const { return m_bVisible; }
    FSMState* GetCurrentState() const { return m_kMachine.GetCurrentState(); }
    StateID GetCurrentStateID() const { return m_kMachine.GetCurrentStateID(); }
    const std::vector<engine::Vector3>& GetPathList() const { return pathList; }
    bool GetDeathDestroy() const { return m_bDeathDestroy; }

    bool ArriveTarget() const;
    engine::Vector3 ConvertToUnBlockPosotion(engine::Vector3 target) const;
    // The nearest walkable point within 20 m: its height, and its x and z unless ingoreXZ; the
    // target unchanged when there is none. Does not depend on the unit.
    static engine::Vector3 SamplePosition(engine::Vector3 target, bool ingoreXZ);
    void StopAnim(const std::string& strAnim);
    std::string GetCurrentPlayAnim() const;
    // The baked vertex animation in the holder component (null without holder or animation);
    // setting one creates the holder when missing. With one, clips play through it.
    std::shared_ptr<FrameMeshAnimation> GetFrameMeshAnimation() const;
    void SetFrameMeshAnimation(std::shared_ptr<FrameMeshAnimation> frameMeshAnimation);

    // The exit event's handler: runs OnExitBattle once and unsubscribes.
    void OnExitBattleHandler();

    // Clip cross-fade time of the legacy component, and of the baked player.
    static constexpr float kLegacyFade = 0.2f;
    static constexpr float kBakedFade = 0.15f;

protected:
    // The states the hero unit and the soldiers share, in the machine's order: the default one
    // (creation for a scene NPC to kill, followed by idle; else idle), attack, skill attack,
    // skill prepare, skill power, move, quick move, death, `attackSlot` (an attack state: pre-death
    // for the hero unit, escape for a soldier), under attack, attack fly, attack down.
    // Each state is made by MakeState (called from the derived constructor, so the derived
    // class's states are the ones made).
    void AddSharedStates(bool killNpc, StateID attackSlot);
    // The state of an id: the base state by default (attack-like ids: UnitFSMStateAttack).
    virtual std::unique_ptr<FSMState> MakeState(StateID id);

    // Set through SetDeathFlag, which counts the change (DeathChanges).
    void SetDeathFlag(bool dead) {
        m_bDeath = dead;
        ++s_deathChanges;
    }
    bool m_bPreDeath = false;
    bool m_bKick = false;
    bool m_bDeathDestroy = true;
    engine::Ref<engine::Transform> m_kTransform;
    engine::Ref<engine::GameObject> m_kGameObject;
    engine::Ref<engine::Animation> m_kAnimation;
    engine::Quaternion m_kQtRotation{0, 0, 0, 0};
    engine::Vector3 m_kTargetDir;
    engine::Vector3 m_kTargetPos;
    engine::Vector3 m_kVel;
    Unit* m_kTargetUnit = nullptr;
    Warrior* m_kWarrior = nullptr;
    int m_nIndex = 0;
    float m_fAnimSpeed = 1.0f;
    engine::Ref<engine::GameObject> selectedEff;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    std::vector<engine::Vector3> pathList;
    std::string currentAnimationName;
    engine::Ref<FrameMeshAnimationHolder> m_kFrameMeshAnimationHolder;
    IFrameMeshAnimationPlayer* BakedPlayer() const;  // the holder's player, or null
    uint8_t AttackCount = 0;
    bool m_bVisible = true;

private:
    bool m_bDeath = false;
    static inline uint64_t s_deathChanges = 0;
    bool exitSubscribed_ = false;
};

// ---- base states ----------------------------------------------------------------------------

// Entering the field: the model shows, "fall" plays (not for cavalry), the camera shakes once
// 0.5 s in (not for cavalry), idle after waitTime.
class UnitFSMStateCreate : public FSMState {
public:
    UnitFSMStateCreate(StateID eID, FSMControl* kControl);
    void Enter() override;
    void Update(float fDelta) override;
    StateID CheckTransitions() override;

protected:
    float waitTime = 2.5f;
    float time = 0;
    bool isShake = false;
    Unit* unit;
};

class UnitFSMStateIdle : public FSMState {
public:
    UnitFSMStateIdle(StateID eID, FSMControl* kControl);
    void Enter() override;
    void Update(float fDelta) override;
    StateID CheckTransitions() override;

protected:
    float idleTime = 0;
    bool isEnemy = false;
    Unit* unit;
};

class UnitFSMStateMove : public FSMState {
public:
    UnitFSMStateMove(StateID eID, FSMControl* kControl);
    void Enter() override;
    void Update(float fDelta) override;
    StateID CheckTransitions() override;

protected:
    Unit* kControl;
};

class UnitFSMStateQuickMove : public FSMState {
public:
    UnitFSMStateQuickMove(StateID eID, FSMControl* kControl);
    void Enter() override;
    void Update(float fDelta) override;
    StateID CheckTransitions() override;

protected:
    Unit* kControl;
};

class UnitFSMStateUnderAttack : public FSMState {
public:
    UnitFSMStateUnderAttack(StateID eID, FSMControl* kControl);
    void Enter() override;
    StateID CheckTransitions() override;

protected:
    Unit* kControl;
};

class UnitFSMStateAttackDown : public FSMState {
public:
    UnitFSMStateAttackDown(StateID eID, FSMControl* kControl);
    void Enter() override;
    StateID CheckTransitions() override;

protected:
    Unit* kControl;
};

class UnitFSMStateAttack : public FSMState {
public:
    using FSMState::FSMState;
    StateID CheckTransitions() override;
};

class UnitFSMStateAttackPrepare : public FSMState {
public:
    using FSMState::FSMState;
    void Enter() override;
    StateID CheckTransitions() override;
};

class UnitFSMStateDeath : public FSMState {
public:
    UnitFSMStateDeath(StateID eID, FSMControl* kControl);
    void Enter() override;
    void Update(float fDelta) override;

protected:
    float m_fTime = 0;
    Unit* kControl;
    float m_disTime = 1.2f;
};

class UnitFSMStateEnd : public FSMState {
public:
    using FSMState::FSMState;
    void Enter() override;
};

}  // namespace game
