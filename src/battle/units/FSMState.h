#pragma once
// FSMState: one state of a polled state machine (FSMMachine), with its id and its owner.
//
// The machine asks the current state each frame which state should be current
// (CheckTransitions), performs at most one change (Exit of the old, Enter of the new) and then
// calls Update on the state that is current. The defaults stay and do nothing.
//
// Ownership: the machine owns its states; a state keeps a plain pointer to its owner, which
// owns the machine and therefore outlives the state.
#include "core/BattleEnums.h"
#include "battle/units/FSMControl.h"

namespace game {

class FSMState {
public:
    FSMState(StateID eID, FSMControl* kControl) : m_eID(eID), m_kControl(kControl) {}
    virtual ~FSMState() = default;
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    // The id that should be current after this frame; the own id (the default) stays.
    virtual StateID CheckTransitions() { return m_eID; }
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update(float fDelta) { (void)fDelta; }

    StateID GetID() const { return m_eID; }
    FSMControl* GetControl() const { return m_kControl; }

    // The owner as a T, or null when the owner is of another class (the typed owner reference
    // that most states keep).
    template <class T>
    T* ControlAs() const {
        return dynamic_cast<T*>(m_kControl);
    }

protected:
    const StateID m_eID;
    FSMControl* const m_kControl;  // not owned
};

}  // namespace game
