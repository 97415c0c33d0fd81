/*
 * Steps a polled state machine through plain pointers into the list of states it owns. Goal,
 * current and default state all point into that list, so they stay good as long as nothing is
 * removed from it.
 */
#include "battle/units/FSMMachine.h"

#include "battle/units/FSMState.h"
#include "platform/engine/Debug.h"

namespace game {

FSMMachine::FSMMachine() = default;
FSMMachine::~FSMMachine() = default;

void FSMMachine::AddState(std::unique_ptr<FSMState> kState) {
    // Growth of the vector moves the owning pointers, not the states, so a raw pointer taken
    // before the call stays valid.
    if (kState) m_lsStates.push_back(std::move(kState));
}

FSMState* FSMMachine::GetState(StateID eID) const {
    for (const auto& state : m_lsStates)
        if (state->GetID() == eID) return state.get();
    return nullptr;
}

void FSMMachine::SetDefaultState(FSMState* kState) { m_kDefaultState = kState; }

StateID FSMMachine::GetCurrentStateID() const {
    return m_kCurrentState ? m_kCurrentState->GetID() : m_eGoalID;
}

void FSMMachine::UpdateMachine(float fDelta) {
    if (m_lsStates.empty()) return;
    if (!m_kCurrentState) {
        if (!m_kDefaultState) {
            // Every owner sets its default state when it is built; without one there is nothing
            // to run, so the machine stays idle rather than failing every frame.
            if (!reportedNoDefault_)
                engine::Debug::LogError("FSMMachine: UpdateMachine before SetDefaultState; the machine stays idle");
            reportedNoDefault_ = true;
            return;
        }
        m_kCurrentState = m_kDefaultState;
        m_kCurrentState->Enter();
    }
    const StateID current = m_kCurrentState->GetID();
    m_eGoalID = m_kCurrentState->CheckTransitions();
    if (m_eGoalID != current) {
        m_kGoalState = GetState(m_eGoalID);
        if (m_kGoalState) {
            // Exit runs while the old state is still current and Enter once the new one is, so
            // GetCurrentState gives the state whose hook is running.
            m_kCurrentState->Exit();
            m_kCurrentState = m_kGoalState;
            m_kCurrentState->Enter();
        }
    }
    m_kCurrentState->Update(fDelta);
}

}  // namespace game
