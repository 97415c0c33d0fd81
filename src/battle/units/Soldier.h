#pragma once
// Soldier: one visible model of an army, in its formation slot m_nIndex (slot 0 is the hero
// model when the army has hero art). Built in this order: the unit base, the slot, the speed
// from the record, the initial rotation; the revive flag; the states (kill-target armies start
// hidden in create, the default then, else idle); a standing move target on its own position.
//
// A soldier decides nothing: it keeps to its slot (the walking formation while the hero walks,
// the standing one otherwise), catching up at 1.5 times the army's speed when the slot lies
// 170 degrees or more behind it, and its states copy the hero's state id with its own clips.
// Turning blends a tenth of the way per call, whatever the frame time.
//
// Hit looks: the defend glow (slot 0 on its own materials, slot 1 on the army's shared
// material, so the whole troop glows; the first "_Intensity" ever stored is the one restored),
// the twinkle ("effect_85000011_04" appended to every skinned renderer, with an animator) and
// the break-defend look ("BreakDefendMaterial" appended). Main thread only.
#include <map>
#include <memory>
#include <vector>

#include "battle/units/Unit.h"

namespace engine {
class Material;
}

namespace game {

class TroopsFSMStateAttack;

class Soldier : public Unit {
public:
    Soldier(engine::GameObject* kGo, Warrior* kWarror, int index);

    float GetSpeed() const { return speed; }
    bool GetSpeedUp() const { return speedUp; }
    engine::Quaternion GetInitQuaternion() const { return initQuaternion; }

    // ---- overrides ----
    void Pause() override { SetAnimSpeed(0); }
    void Resume() override { Unit::Resume(); }
    void Update(float fDelta) override;
    void UpdateMove(float fDelta) override;
    void UpdateRotation(float fDelta) override;
    void UpdateKickBack(float fDelta) override;
    void SetRevive() override;
    void OnExitBattle() override { oldMaterialDic.clear(); }

    // The move target to the slot (nothing while escaping); on the slot, the hero's heading.
    void searchTarget();
    bool isAttack() const;
    // The living unit of the list nearest to this one that has no target of its own (the
    // earliest of equals); null for none.
    Unit* findMinDistance(const std::vector<Unit*>* targets) const;
    void resetInitQuaternion();

    void defendEffect(float time);
    void removeDefendEffect();
    void twinkleEffect(float time);
    void removeTwinkleEffect();
    void addBreakDefendEffect();
    void removeBreakDefendEffect();
    static std::vector<std::shared_ptr<engine::Material>> CopyOldMaterial(
        const std::vector<std::shared_ptr<engine::Material>>& oldMaterials);

    bool IsTwinkleEffect() const { return isTwinkleEffect; }
    bool IsDefendEffect() const { return isDefendEffect; }

    static constexpr const char* kTwinkleMaterial = "effect_85000011_04";
    static constexpr const char* kTwinkleController = "Effect/Animation/effect_85000011/35000039";
    static constexpr const char* kBreakDefendMaterial = "BreakDefendMaterial";

protected:
    std::unique_ptr<FSMState> MakeState(StateID id) override;

private:
    // Appends the look material to every active skinned renderer not yet stored.
    void appendLook(const char* material, bool withAnimator);
    // Puts the stored materials back (and drops the animator with withAnimator).
    void restoreLook(bool withAnimator);

    float speed = 0;
    bool speedUp = false;
    engine::Quaternion initQuaternion;
    std::map<int, std::vector<std::shared_ptr<engine::Material>>> oldMaterialDic;
    float twinkleEffectTime = 0;
    bool isTwinkleEffect = false;
    float defendEffectTime = 0;
    bool isDefendEffect = false;
    std::map<int, float> oldIntensityMap;
};

// ---- soldier states: each copies the hero's state id (h) as its table says ----

class SoldierFSMStateIdle : public UnitFSMStateIdle {
public:
    using UnitFSMStateIdle::UnitFSMStateIdle;
    void Enter() override;
    void Update(float fDelta) override;
    StateID CheckTransitions() override;

private:
    float searchTargetDelay = 0;
};

class SoldierFSMStateMove : public UnitFSMStateMove {
public:
    using UnitFSMStateMove::UnitFSMStateMove;
    StateID CheckTransitions() override;
};

class SoldierFSMStateQuickMove : public UnitFSMStateQuickMove {
public:
    using UnitFSMStateQuickMove::UnitFSMStateQuickMove;
    StateID CheckTransitions() override;
};

class SoldierFSMStateAttack : public UnitFSMStateAttack {
public:
    using UnitFSMStateAttack::UnitFSMStateAttack;
    void Enter() override;
    void Update(float fDelta) override;
    StateID CheckTransitions() override;

private:
    float lastAttackTime = 0;
    int loopAttackCount = 0;
    TroopsFSMStateAttack* troopsAttack = nullptr;
    bool isPvpAttak = false;
};

// Skill attack, skill power-up and skill preparation: stay while the hero's id is theirs.
class SoldierFSMStateSkillAttack : public UnitFSMStateAttack {
public:
    using UnitFSMStateAttack::UnitFSMStateAttack;
    void Enter() override;
    void Update(float fDelta) override;
    StateID CheckTransitions() override;
};

class SoldierFSMStateSkillPrepare : public UnitFSMStateIdle {
public:
    using UnitFSMStateIdle::UnitFSMStateIdle;
    void Update(float fDelta) override;
    StateID CheckTransitions() override;
};

class SoldierFSMStateSkillPower : public UnitFSMStateAttack {
public:
    using UnitFSMStateAttack::UnitFSMStateAttack;
    void Enter() override;
    void Update(float fDelta) override;
    StateID CheckTransitions() override;
};

class SoldierFSMStateDeath : public UnitFSMStateDeath {
public:
    using UnitFSMStateDeath::UnitFSMStateDeath;
    void Enter() override;
    StateID CheckTransitions() override;
};

class SoldierFSMStateEscape : public UnitFSMStateMove {
public:
    using UnitFSMStateMove::UnitFSMStateMove;
    void Enter() override;
    StateID CheckTransitions() override;
};

// Knock-back, air and knock-down: stay while the hero's id is theirs.
class SoldierFSMStateUnderAttack : public UnitFSMStateUnderAttack {
public:
    using UnitFSMStateUnderAttack::UnitFSMStateUnderAttack;
    StateID CheckTransitions() override;
};

class SoldierFSMStateAttackFly : public FSMState {
public:
    using FSMState::FSMState;
    void Enter() override;
    StateID CheckTransitions() override;
};

class SoldierFSMStateAttackDown : public UnitFSMStateAttackDown {
public:
    using UnitFSMStateAttackDown::UnitFSMStateAttackDown;
    StateID CheckTransitions() override;
};

}  // namespace game
