#pragma once
// MoveControler: adapts the game joystick (QLXJoystick) to the battle's three move events while
// the component is enabled: enabling couples it to the joystick that exists then, disabling
// (and destruction) uncouples it. The battle root subscribes its move handlers.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Object.h"

namespace game {

class QLXJoystick;

class MoveControler : public engine::Behaviour {
public:
    engine::Event<void()> OnMoveStart;
    engine::Event<void(float, float)> OnMoving;
    engine::Event<void()> OnMoveEnd;

    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveStart();
    void Moving(float x, float y);
    void MoveEnd();
    engine::Ref<QLXJoystick> coupled_;
};

}  // namespace game
