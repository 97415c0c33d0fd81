#include "battle/flow/MoveControler.h"

#include "ui/QLXJoystick.h"

namespace game {

void MoveControler::OnEnable() {
    QLXJoystick* stick = QLXJoystick::instance();
    if (!stick) return;
    stick->onMoveStart += engine::Delegate<void()>(this, &MoveControler::MoveStart);
    stick->onMoving += engine::Delegate<void(float, float)>(this, &MoveControler::Moving);
    stick->onMoveEnd += engine::Delegate<void()>(this, &MoveControler::MoveEnd);
    coupled_ = stick;
}

void MoveControler::OnDisable() {
    if (QLXJoystick* stick = coupled_.get()) {
        stick->onMoveStart -= engine::Delegate<void()>(this, &MoveControler::MoveStart);
        stick->onMoving -= engine::Delegate<void(float, float)>(this, &MoveControler::Moving);
        stick->onMoveEnd -= engine::Delegate<void()>(this, &MoveControler::MoveEnd);
    }
    coupled_.reset();
}

void MoveControler::MoveStart() {
    OnMoveStart();
}

void MoveControler::Moving(float x, float y) {
    OnMoving(x, y);
}

void MoveControler::MoveEnd() {
    OnMoveEnd();
}

}  // namespace game
