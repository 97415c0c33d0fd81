#pragma once
// FSMControl: the owner of one state machine, for its whole life. Units and the battle's phase
// manager derive from it and call m_kMachine.UpdateMachine(fDelta) once per frame.
#include "battle/units/FSMMachine.h"

namespace game {

class FSMControl {
public:
    FSMControl() = default;
    // Virtual so that states can ask for their owner's class (FSMState::ControlAs).
    virtual ~FSMControl() = default;
    FSMControl(const FSMControl&) = delete;
    FSMControl& operator=(const FSMControl&) = delete;

    FSMMachine m_kMachine;  // created empty with the owner
};

}  // namespace game
