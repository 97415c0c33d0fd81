// The polled state machine: scripted states write what the machine asks of them into one log
// and answer scripted goals, so each case reads as the order of calls a unit would see.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/FSMControl.h"
#include "battle/units/FSMState.h"
#include "support/LogCapture.h"

namespace fsm_machine_test {

namespace {

using game::FSMControl;
using game::FSMMachine;
using game::FSMState;
using game::StateID;

// Every call the machine makes on a state lands in one log shared by the states of a case, so the
// log shows the order across states as well as within one. CheckTransitions plays back a queue of
// goals, one a call, which lets a case steer the machine without any game logic.
class ScriptedState : public FSMState {
public:
    // The goals come by value and are used up as they are answered, so the constant case table
    // stays as written. The log is only referred to: it belongs to the test and has to live as
    // long as states are being called.
    ScriptedState(StateID id, FSMControl* owner, std::string name, std::deque<StateID> goals,
                  std::vector<std::string>& log)
        : FSMState(id, owner), name_(std::move(name)), goals_(std::move(goals)), log_(log) {}
    StateID CheckTransitions() override {
        log_.push_back(name_ + ".Check");
        // A script that has run out answers the state's own id, which the machine takes as "stay
        // here". A state with an empty script therefore keeps running once it is entered.
        if (goals_.empty()) return GetID();
        const StateID goal = goals_.front();
        goals_.pop_front();
        return goal;
    }
    void Enter() override { log_.push_back(name_ + ".Enter"); }
    void Exit() override { log_.push_back(name_ + ".Exit"); }
    // The step is logged in whole tenths of a second, cut off rather than rounded: 0.5 s gives
    // "Update 5". Cases need steps of at least 0.1 s, or different deltas would all read as 0.
    void Update(float fDelta) override { log_.push_back(name_ + ".Update " + std::to_string(static_cast<int>(fDelta * 10))); }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    std::deque<StateID> goals_;
    std::vector<std::string>& log_;
};

struct StateScript {
    std::string name;
    StateID id;
    std::deque<StateID> goals;  // answered in turn; then the state stays
};

// One row of the table. The log is compared as a whole, so a call too many fails a row just as a
// missing or misplaced one does.
struct MachineCase {
    const char* what;
    std::vector<StateScript> states;  // registered in this order; the first is the default
    // Zero is allowed and checks what the machine reports before it has ever run.
    int updates;
    std::vector<std::string> log;
    const char* current;  // name of the current state afterwards, or null
    StateID currentID;
    StateID goalID;
};

constexpr StateID IDLE = StateID::UNIT_SID_IDLE;
constexpr StateID MOVE = StateID::UNIT_SID_MOVE;
constexpr StateID ATTACK = StateID::UNIT_SID_ATTACK;
constexpr StateID DEATH = StateID::UNIT_SID_DEATH;
// This is the id of a real state, so a row that registered that state could not tell it from
// "nothing has happened yet". The rows below use it only for the second meaning.
constexpr StateID NONE = StateID::UNIT_SID_ATTACK_PREPARE;  // 0, the goal before any update

// In the first row, A is entered as the default and answers MOVE within the same update, so it is
// left without an Update of its own. B is entered and gets the 0.5 s step, but is not asked for
// its goal until the next call. In the second row DEATH has no state: A goes on being updated,
// while the goal id still reads DEATH.
TEST(FSMMachineSteps, EachCaseCallsTheStatesInTheOrderOfTheFiveSteps) {
    const std::vector<MachineCase> cases = {
        {"the first update enters the default state and switches at once; only the second is updated",
         {{"A", IDLE, {MOVE}}, {"B", MOVE, {}}},
         1,
         {"A.Enter", "A.Check", "A.Exit", "B.Enter", "B.Update 5"},
         "B", MOVE, MOVE},
        {"a goal with no state keeps the current state running while the goal id holds it",
         {{"A", IDLE, {DEATH, DEATH}}},
         2,
         {"A.Enter", "A.Check", "A.Update 5", "A.Check", "A.Update 5"},
         "A", IDLE, DEATH},
        {"a state returning its own id is never re-entered",
         {{"A", IDLE, {IDLE, IDLE}}, {"B", MOVE, {}}},
         3,
         {"A.Enter", "A.Check", "A.Update 5", "A.Check", "A.Update 5", "A.Check", "A.Update 5"},
         "A", IDLE, IDLE},
        {"before the first update nothing is current and the id is 0",
         {{"A", IDLE, {}}},
         0,
         {},
         nullptr, NONE, NONE},
        {"an empty machine does nothing",
         {},
         2,
         {},
         nullptr, NONE, NONE},
        {"of two states of one id the first registered wins",
         {{"A", IDLE, {MOVE}}, {"B", MOVE, {}}, {"C", MOVE, {}}},
         2,
         {"A.Enter", "A.Check", "A.Exit", "B.Enter", "B.Update 5", "B.Check", "B.Update 5"},
         "B", MOVE, MOVE},
        {"a state entered in a call is asked for its transitions only in the next call",
         {{"A", IDLE, {MOVE}}, {"B", MOVE, {ATTACK}}, {"C", ATTACK, {}}},
         2,
         {"A.Enter", "A.Check", "A.Exit", "B.Enter", "B.Update 5", "B.Check", "B.Exit", "C.Enter", "C.Update 5"},
         "C", ATTACK, ATTACK},
    };
    for (const MachineCase& c : cases) {
        SCOPED_TRACE(c.what);
        FSMControl owner;
        std::vector<std::string> log;
        std::vector<ScriptedState*> states;
        for (const StateScript& s : c.states) {
            auto state = std::make_unique<ScriptedState>(s.id, &owner, s.name, s.goals, log);
            // The plain pointer has to be taken before the move, since AddState takes over the
            // unique_ptr and leaves the local one null.
            states.push_back(state.get());
            owner.m_kMachine.AddState(std::move(state));
        }
        // The row without states skips this call, because front() of an empty vector is undefined.
        if (!states.empty()) owner.m_kMachine.SetDefaultState(states.front());
        EXPECT_TRUE(log.empty());  // building a machine enters nothing
        for (int i = 0; i < c.updates; ++i) owner.m_kMachine.UpdateMachine(0.5f);
        EXPECT_EQ(log, c.log);
        // The downcast holds because only ScriptedStates are registered here, and a null pointer
        // stays null through it.
        auto* current = static_cast<ScriptedState*>(owner.m_kMachine.GetCurrentState());
        if (c.current) {
            // Stops before name() would be called on null. A failed ASSERT returns from the whole
            // test, so the rows after it are not run.
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current->name(), c.current);
        } else {
            EXPECT_EQ(current, nullptr);
        }
        EXPECT_EQ(owner.m_kMachine.GetCurrentStateID(), c.currentID);
        EXPECT_EQ(owner.m_kMachine.GetGoalID(), c.goalID);
    }
}

// Both lookups by id and the goal of a running machine are checked here. The two IDLE states tell
// a first-match search from one that lets a later registration replace an earlier one; "A2" must
// never turn up.
TEST(FSMMachineSteps, LookupsFindTheFirstStateOfAnIdAndAnUnknownGoalFindsNone) {
    FSMControl owner;
    std::vector<std::string> log;
    FSMMachine& machine = owner.m_kMachine;
    auto first = std::make_unique<ScriptedState>(IDLE, &owner, "A", std::deque<StateID>{DEATH, MOVE}, log);
    auto second = std::make_unique<ScriptedState>(IDLE, &owner, "A2", std::deque<StateID>{}, log);
    auto move = std::make_unique<ScriptedState>(MOVE, &owner, "B", std::deque<StateID>{}, log);
    // The second IDLE state needs no pointer, as no lookup may return it.
    FSMState* a = first.get();
    FSMState* b = move.get();
    machine.AddState(std::move(first));
    machine.AddState(std::move(second));
    machine.AddState(std::move(move));
    machine.AddState(nullptr);  // nothing to register
    machine.SetDefaultState(a);
    EXPECT_EQ(machine.GetState(IDLE), a);
    EXPECT_EQ(machine.GetState(MOVE), b);
    EXPECT_EQ(machine.GetState(DEATH), nullptr);

    machine.UpdateMachine(0.1f);  // asks for DEATH, which has no state
    EXPECT_EQ(machine.GetCurrentState(), a);
    EXPECT_EQ(machine.GetGoalID(), DEATH);
    // A goal id can stand without a goal state. Code that follows GetGoalState has to expect null
    // even while a current state is running.
    EXPECT_EQ(machine.GetGoalState(), nullptr);
    machine.UpdateMachine(0.1f);  // asks for MOVE
    EXPECT_EQ(machine.GetCurrentState(), b);
    EXPECT_EQ(machine.GetGoalState(), b);
}

TEST(FSMMachineSteps, AMachineWithoutADefaultStateStaysIdleAndSaysSoOnce) {
    FSMControl owner;
    std::vector<std::string> log;
    owner.m_kMachine.AddState(std::make_unique<ScriptedState>(IDLE, &owner, "A", std::deque<StateID>{}, log));
    // The capture starts before the first update, so that it sees the message whichever of the two
    // updates writes it.
    testsupport::LogCapture logs;
    owner.m_kMachine.UpdateMachine(0.1f);
    owner.m_kMachine.UpdateMachine(0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(owner.m_kMachine.GetCurrentState(), nullptr);
    // Two updates and one message: a machine left without a default must not fill the log frame
    // after frame.
    EXPECT_EQ(logs.Count("before SetDefaultState"), 1u);
}

// Owners of two classes, as units and skills are.
class UnitOwner : public FSMControl {};
class SkillOwner : public FSMControl {};

// ControlAs answers by the owner's real class, so a state on the wrong kind of owner gets null
// instead of a mistyped pointer, while GetControl still returns the owner. The states are used
// here without a machine and are declared after their owners, so they go first.
TEST(FSMStates, TheTypedOwnerIsNullWhenTheOwnerIsOfAnotherClassAndTheDefaultsStay) {
    UnitOwner unit;
    SkillOwner skill;
    FSMState onUnit(StateID::UNIT_SID_CREATE, &unit);
    FSMState onSkill(StateID::SKILL_SID_IDEL, &skill);
    EXPECT_EQ(onUnit.ControlAs<UnitOwner>(), &unit);
    EXPECT_EQ(onSkill.ControlAs<UnitOwner>(), nullptr);
    EXPECT_EQ(onSkill.GetControl(), &skill);
    EXPECT_EQ(onSkill.CheckTransitions(), StateID::SKILL_SID_IDEL);  // the default stays
    EXPECT_EQ(onUnit.GetID(), StateID::UNIT_SID_CREATE);
}

}  // namespace

}  // namespace fsm_machine_test
