#pragma once
// MoveControler: adapts the game joystick (QLXJoystick) to the battle's three move events.
// Enabling the component switches the joystick on and couples it; disabling and destruction
// switch it off and uncouple it, except while the application quits (the joystick may be gone
// already); Destroy() does the same without that test. A move is passed on only when OnMoving
// has a handler; the first such move after SetOnMoveTrigger is reported once to the tutorial
// callback with its state id. Start and end are passed on when they have handlers.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Object.h"

namespace game {

class QLXJoystick;

class MoveControler : public engine::Behaviour {
public:
    using Moving = engine::Delegate<void(float, float)>;
    using MoveStart = engine::Delegate<void()>;
    using MoveEnd = engine::Delegate<void()>;
    // The tutorial's report of a state's end (its state id).
    using StateEnd = engine::Delegate<void(int32_t)>;

    int32_t m_UGStateId = 0;
    bool m_bIsCheckMove = false;
    engine::Event<void(float, float)> OnMoving;
    engine::Event<void()> OnMoveStart;
    engine::Event<void()> OnMoveEnd;
    StateEnd m_OnMoveTrigger;

    // Arms the one-shot report of the next move.
    void SetOnMoveTrigger(int32_t stateId, StateEnd trigger);
    // Switches the joystick off and uncouples it, whatever the application does.
    void Destroy();

    void On_JoystickMove(float x, float y);
    void On_JoystickMoveStart();
    void On_JoystickMoveEnd();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Uncouple();
    engine::Ref<QLXJoystick> coupled_;
};

}  // namespace game
