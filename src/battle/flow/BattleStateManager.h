#pragma once
// BattleStateManager: the battle-level state machine: the opening (camera show and count-down),
// fighting (the fight clock and the outcome check) and the result (the mode's end request).
// The battle root makes it in its Init and steps it once per frame before the armies unless the
// battle is paused. There is no way back: opening -> fighting -> result, which lasts until the
// scene is left. Times are game times (engine::Time). Main thread only.
#include "battle/units/FSMControl.h"
#include "battle/units/FSMState.h"

namespace game {

class BattleStateManager : public FSMControl {
public:
    BattleStateManager();
    void Update(float fDelta);
    StateID getCurrentStateID() const { return m_kMachine.GetCurrentStateID(); }
};

// Opening. PVP: asks the fight server for the count-down (or, rebuilding after a reconnection,
// reports the rebuild complete) and waits for its event. PVE: counts down from 1 (from 3 for
// fight type 2; a stage shows its title). Battle kind None: shows 2 and waits for the camera's
// opening show to end. One tick per 1.0 s of game time; at 0 the panel closes and the fight
// starts. The joystick is off while the state is current.
class BattleStateShowAround : public FSMState {
public:
    explicit BattleStateShowAround(FSMControl* control);
    ~BattleStateShowAround() override;

    StateID CheckTransitions() override;
    void Enter() override;
    void Exit() override;
    void Update(float fDelta) override;

    void OnCountTimeStart(int32_t time);
    void OnReConnectComplete();
    void OnBattleCameraOpenShowEnd();

    bool startWaitTime = false;
    float waitTime = 0;
    float countDownTime = 2;
    int32_t time = 0;
    bool gameStart = false;
    bool showSprite = false;

private:
    void Subscribe(bool on);
    bool subscribed_ = false;
};

// Fighting: the fight clock ticks whole seconds of game time (not while paused; the first tick
// after a pause comes at once) and raises the clock event; the mode's outcome is checked at most
// every 0.3 s.
class BattleStateFighting : public FSMState {
public:
    explicit BattleStateFighting(FSMControl* control) : FSMState(StateID::BT_SID_FIGHTING, control) {}

    StateID CheckTransitions() override;
    void Enter() override;
    void Update(float fDelta) override;

    float fireUpdateFightTotalTimeDelay = 0;  // game time of the last clock tick
    float time = 0;                           // game time of the last outcome check

private:
    bool Decided();
};

// Result: on entry the stage, defence and mutual-attack modes end at once when lost or open the
// delay panel when won; the others send their end request once, 1.5 s after entry (5 s for
// types 11 and 15); real-time battles close the battle panel instead.
class BattleStateResult : public FSMState {
public:
    explicit BattleStateResult(FSMControl* control) : FSMState(StateID::BT_SID_RESULT, control) {}

    void Enter() override;
    void Update(float fDelta) override;

    float time = 0;
    bool hasRequestedServer = false;
};

}  // namespace game
