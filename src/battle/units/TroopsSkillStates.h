#pragma once
// The hero's skill release states: preparation (a ground marker, the model twinkling, the
// skill spent when interrupted), power-up (charging, the time charged stored on the skill),
// the release (target checks, the skill unit made and handed to the army, the cool-down) and
// prepared death (the passage through which a dying hero fires its death skill).
// Main thread only.
#include <memory>

#include "battle/units/Unit.h"

namespace game {

class Skill;
class Troops;
struct CSVSkillInfo;
struct WarriorSkill;

class TroopsFSMStateSkillPrepare : public UnitFSMStateIdle {
public:
    TroopsFSMStateSkillPrepare(StateID eID, FSMControl* kControl);
    void Enter() override;
    void Update(float fDelta) override;
    StateID CheckTransitions() override;
    void Exit() override;

    float prepareTime = 0;
    float triggerTime = 0;
    bool isPrepareEnd = false;
    engine::Ref<engine::GameObject> prepareEffect;
    const CSVSkillInfo* skillInfo = nullptr;

private:
    Troops* troops;
};

class TroopsFSMStateSkillPower : public UnitFSMStateAttack {
public:
    TroopsFSMStateSkillPower(StateID eID, FSMControl* kControl);
    void Enter() override;
    void Update(float fDelta) override;
    StateID CheckTransitions() override;
    void Exit() override;
    void createEffect(const std::string& name);
    void removeEffect();

    float powerTime = 0;
    engine::Ref<engine::GameObject> effect;
    std::shared_ptr<WarriorSkill> currSkill;

private:
    Troops* troops;
};

class TroopsFSMStateSkillAttack : public UnitFSMStateAttack {
public:
    TroopsFSMStateSkillAttack(StateID eID, FSMControl* kControl);
    void Enter() override;
    void Update(float) override {}
    StateID CheckTransitions() override;
    void Exit() override;

    // The unit of the latest release of this state; kept after the army drops it.
    std::shared_ptr<Skill> skill;

private:
    Troops* troops;
};

class TroopsFSMStatePrepDeath : public UnitFSMStateAttack {
public:
    TroopsFSMStatePrepDeath(StateID eID, FSMControl* kControl);
    StateID CheckTransitions() override;

private:
    Troops* troops;
};

}  // namespace game
