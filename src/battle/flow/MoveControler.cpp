/*
 * Passes the joystick's start, move and end events on to this component's own events. OnEnable
 * adds the three handlers and remembers the stick in coupled_; Uncouple takes the same three off
 * again and is shared by the disable, destroy and re-enable paths.
 */
#include "battle/flow/MoveControler.h"

#include "startup/GlobalData.h"
#include "ui/QLXJoystick.h"

namespace game {

void MoveControler::OnEnable() {
    QLXJoystick* stick = QLXJoystick::instance();
    if (!stick) return;
    stick->SetEnabled(true);
    // Enabled again with the same stick: subscribing twice would deliver each move twice.
    if (coupled_.get() == stick) return;
    Uncouple();
    stick->onMoveStart += engine::Delegate<void()>(this, &MoveControler::On_JoystickMoveStart);
    stick->onMoving += engine::Delegate<void(float, float)>(this, &MoveControler::On_JoystickMove);
    stick->onMoveEnd += engine::Delegate<void()>(this, &MoveControler::On_JoystickMoveEnd);
    coupled_ = stick;
}

void MoveControler::OnDisable() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    Uncouple();
}

void MoveControler::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    Uncouple();
}

void MoveControler::Destroy() {
    Uncouple();
}

void MoveControler::Uncouple() {
    if (QLXJoystick* stick = coupled_.get()) {
        stick->SetEnabled(false);
        // A delegate built anew from the same object and method equals the one added, so no copy
        // has to be stored.
        stick->onMoveStart -= engine::Delegate<void()>(this, &MoveControler::On_JoystickMoveStart);
        stick->onMoving -= engine::Delegate<void(float, float)>(this, &MoveControler::On_JoystickMove);
        stick->onMoveEnd -= engine::Delegate<void()>(this, &MoveControler::On_JoystickMoveEnd);
    }
    coupled_.reset();
}

void MoveControler::SetOnMoveTrigger(int32_t stateId, StateEnd trigger) {
    m_UGStateId = stateId;
    m_OnMoveTrigger = trigger;
    m_bIsCheckMove = true;
}

void MoveControler::On_JoystickMove(float x, float y) {
    // Returning here leaves the one-shot report armed for a later move that has a handler.
    if (OnMoving.Empty()) return;
    if (m_bIsCheckMove) {
        // Cleared before the call, so a callback that arms the next state through SetOnMoveTrigger
        // is not undone.
        m_bIsCheckMove = false;
        if (m_OnMoveTrigger) m_OnMoveTrigger(m_UGStateId);
    }
    OnMoving(x, y);
}

void MoveControler::On_JoystickMoveStart() {
    if (!OnMoveStart.Empty()) OnMoveStart();
}

void MoveControler::On_JoystickMoveEnd() {
    if (!OnMoveEnd.Empty()) OnMoveEnd();
}

}  // namespace game
