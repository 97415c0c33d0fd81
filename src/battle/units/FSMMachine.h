#pragma once
// FSMMachine: a polled finite-state machine. Its owner registers states in a fixed order,
// sets the default state once, then calls UpdateMachine(fDelta) every frame:
//   1. no registered state: nothing happens;
//   2. no current state yet: the default state becomes current and is entered;
//   3. the current state's CheckTransitions gives the goal id (kept in m_eGoalID);
//   4. a goal other than the current id: the first registered state of that id, when there is
//      one, replaces the current state (Exit, then Enter); an unknown id changes nothing;
//   5. the state now current gets Update(fDelta).
// So at most one change happens per call, a state entered in the call is updated in the same
// call and is asked for its transitions only in the next one. Nothing outside the machine sets
// its current state, and nothing is ever removed.
//
// Ownership: the machine owns its states (they live as long as the machine's owner).
#include <memory>
#include <vector>

#include "core/BattleEnums.h"

namespace game {

class FSMState;

class FSMMachine {
public:
    FSMMachine();
    virtual ~FSMMachine();
    FSMMachine(const FSMMachine&) = delete;
    FSMMachine& operator=(const FSMMachine&) = delete;

    // Appends the state; a second state of an id is kept but never found. Null is ignored.
    virtual void AddState(std::unique_ptr<FSMState> kState);
    // The first registered state of that id, or null.
    virtual FSMState* GetState(StateID eID) const;
    // The state the first update enters (one of the registered ones); nothing is entered here.
    virtual void SetDefaultState(FSMState* kState);
    // One step (see above).
    virtual void UpdateMachine(float fDelta);

    FSMState* GetCurrentState() const { return m_kCurrentState; }
    // The current state's id; while no state is current, the goal id (0 before the first update).
    StateID GetCurrentStateID() const;
    // The id the current state asked for last, and the state found for it (null when that id
    // has no state).
    StateID GetGoalID() const { return m_eGoalID; }
    FSMState* GetGoalState() const { return m_kGoalState; }

private:
    StateID m_eGoalID = StateID::UNIT_SID_ATTACK_PREPARE;
    FSMState* m_kCurrentState = nullptr;
    FSMState* m_kDefaultState = nullptr;
    FSMState* m_kGoalState = nullptr;
    std::vector<std::unique_ptr<FSMState>> m_lsStates;  // in insertion order
    bool reportedNoDefault_ = false;
};

}  // namespace game
