/*
 * Checks the event hub through its process-wide instance: who is called on a raise, in which
 * order, and what changes made in the middle of a raise do. Listeners pair an object pointer with
 * a member function or a callable, go into an event with += and leave it with -=, and a raise goes
 * through the hub's own operations such as FireWarriorMove. Since the hub outlives the tests, a
 * listener left behind would point at dead locals and be called by a later test. Those added
 * through the fixture's Subscribe are therefore undone in TearDown, and tests that add to an event
 * directly take their listeners out again themselves.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/flow/MessageDispatcher.h"

namespace message_dispatcher_test {

namespace {

using game::MessageDispatcher;

// Returns a reference, so that += and -= in the tests act on the shared instance itself.
MessageDispatcher& Hub() {
    return MessageDispatcher::Instance();
}

// The hub only passes armies and waves through, never looks into them: distinct addresses of
// the right type stand for distinct ones.
template <class T>
T* Stand(int n) {
    // The array is static per T, so Stand<Warrior>(1) and Stand<Warrior>(2) stay 64 bytes apart
    // for the whole run and n must be 0 to 7. No T is ever constructed there: the pointers may be
    // compared and passed on, but not dereferenced.
    alignas(std::max_align_t) static unsigned char slots[8][64];
    return reinterpret_cast<T*>(slots[n]);
}

// A subscriber that records its calls into a shared log under its own name.
struct Listener {
    std::string name;
    // Not owned: it points at the fixture's log, which has to be alive whenever the listener is
    // called.
    std::vector<std::string>* log;
    void OnWarriorMove() { log->push_back(name); }
    void OnExitBattle() { log->push_back(name); }
};

// Every test leaves the process-wide hub as it found it.
class HubTest : public ::testing::Test {
protected:
    // Runs after the test body, when local listeners are already destroyed, so the undo steps may
    // compare and remove but must not raise. Just these two events are checked for leftovers; a
    // test that uses another one has to clean it up itself.
    void TearDown() override {
        for (auto& undo : undo_) undo();
        EXPECT_TRUE(Hub().m_kWarriorMove.Empty());
        EXPECT_TRUE(Hub().m_kExitBattle.Empty());
    }
    // Subscribes and remembers to remove the listener after the test (however many times it is still in).
    void Subscribe(MessageDispatcher::EventOf<MessageDispatcher::WarriorMove>& event,
                   const MessageDispatcher::WarriorMove& listener) {
        // The event is captured by reference, as it belongs to the lasting hub, but the listener
        // by value, because callers pass temporaries. With the same listener subscribed twice
        // there are two undo steps: the first removes both entries and the second finds nothing.
        event += listener;
        undo_.push_back([&event, listener] {
            while (event.Contains(listener)) event -= listener;
        });
    }
    std::vector<std::string> log;
    // Can also grow during a raise, when a running listener subscribes another one through the
    // fixture.
    std::vector<std::function<void()>> undo_;
};

using Move = MessageDispatcher::WarriorMove;

// ---- Raise order and removal by identity ---------------------------------------------------

TEST_F(HubTest, CallsInSubscriptionOrderWithDuplicatesAndRemovesTheLastEqualOne) {
    Listener a{"a", &log}, b{"b", &log};
    Subscribe(Hub().m_kWarriorMove, Move(&a, &Listener::OnWarriorMove));
    Subscribe(Hub().m_kWarriorMove, Move(&b, &Listener::OnWarriorMove));
    Subscribe(Hub().m_kWarriorMove, Move(&a, &Listener::OnWarriorMove));
    Hub().FireWarriorMove();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    // From a, b, a this takes the last match and leaves a, b. Taking the first match would leave
    // b, a, which the log below would show.
    Hub().m_kWarriorMove -= Move(&a, &Listener::OnWarriorMove);
    log.clear();
    Hub().FireWarriorMove();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));  // the later duplicate went
}

// Both listeners name the same member function, so the object pointer alone tells them apart;
// comparing just the function could remove b, the later one, instead of a.
TEST_F(HubTest, SameOperationOnAnotherObjectIsADifferentListener) {
    Listener a{"a", &log}, b{"b", &log};
    Subscribe(Hub().m_kWarriorMove, Move(&a, &Listener::OnWarriorMove));
    Subscribe(Hub().m_kWarriorMove, Move(&b, &Listener::OnWarriorMove));
    Hub().m_kWarriorMove -= Move(&a, &Listener::OnWarriorMove);
    Hub().FireWarriorMove();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(HubTest, RemovingAnUnknownOrEmptyListenerChangesNothing) {
    Listener a{"a", &log}, stranger{"x", &log};
    Subscribe(Hub().m_kWarriorMove, Move(&a, &Listener::OnWarriorMove));
    Hub().m_kWarriorMove -= Move(&stranger, &Listener::OnWarriorMove);
    // OnExitBattle fits the Move type because it has the same signature, so this compiles and has
    // to be told apart when the listeners are compared.
    Hub().m_kWarriorMove -= Move(&a, &Listener::OnExitBattle);  // same object, other operation
    Hub().m_kWarriorMove -= Move();
    Hub().m_kWarriorMove += Move();  // an absent listener is not added
    // Three removals that match nothing and one empty addition must leave exactly the one real
    // listener; a stored empty one would make the count 2.
    EXPECT_EQ(Hub().m_kWarriorMove.Count(), 1u);
    Hub().FireWarriorMove();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(HubTest, RaisingWithoutListenersDoesNothing) {
    Hub().FireWarriorMove();
    // The null armies are of no concern here, since no listener is there to receive them.
    Hub().FireHPTips(nullptr, nullptr, -5.0f, 1, false, false, false, false, false);
    Listener a{"a", &log};
    // Added without Subscribe because the next line removes it again, which leaves TearDown
    // nothing to undo.
    Hub().m_kWarriorMove += Move(&a, &Listener::OnWarriorMove);
    Hub().m_kWarriorMove -= Move(&a, &Listener::OnWarriorMove);
    EXPECT_TRUE(Hub().m_kWarriorMove.Empty());  // the last one gone: no listener again
    Hub().FireWarriorMove();
    EXPECT_TRUE(log.empty());
}

// ---- Changes during a raise take effect from the next raise -------------------------------

TEST_F(HubTest, AListenerThatRemovesItselfStillLetsTheLaterOnesRun) {
    Listener b{"b", &log};
    int selfCalls = 0;
    // Declared before it is assigned, because the lambda captures self by reference and needs the
    // finished listener to name itself in the removal.
    Move self;
    self = Move(&selfCalls, [&] {
        ++selfCalls;
        Hub().m_kWarriorMove -= self;
    });
    Subscribe(Hub().m_kWarriorMove, self);
    Subscribe(Hub().m_kWarriorMove, Move(&b, &Listener::OnWarriorMove));
    // The first raise calls self, which leaves, and still goes on to b; the second calls b alone.
    // That gives one self call and two entries of b.
    Hub().FireWarriorMove();
    Hub().FireWarriorMove();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "b"}));
}

TEST_F(HubTest, RemovingALaterListenerDuringARaiseTakesEffectNextRaise) {
    Listener b{"b", &log};
    // The listener built inside the lambda is a new object, yet it matches the subscribed one
    // because it has the same object pointer and member function.
    Move removeB(&log, [&] { Hub().m_kWarriorMove -= Move(&b, &Listener::OnWarriorMove); });
    Subscribe(Hub().m_kWarriorMove, removeB);
    Subscribe(Hub().m_kWarriorMove, Move(&b, &Listener::OnWarriorMove));
    Hub().FireWarriorMove();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));  // still called in the raise that removed it
    // Now removeB runs alone and its removal finds nothing, so the log keeps its single entry.
    Hub().FireWarriorMove();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(HubTest, AListenerAddedDuringARaiseIsFirstCalledByTheNextRaise) {
    Listener late{"late", &log};
    bool added = false;
    // The flag limits this to one addition; without it each raise would subscribe late once more.
    // Going through Subscribe also registers the undo step for late.
    Subscribe(Hub().m_kWarriorMove, Move(&added, [&] {
                  if (added) return;
                  added = true;
                  Subscribe(Hub().m_kWarriorMove, Move(&late, &Listener::OnWarriorMove));
              }));
    // Adds late while the raise is running but must not reach it, so the log is still empty; the
    // second raise logs it once.
    Hub().FireWarriorMove();
    EXPECT_TRUE(log.empty());
    Hub().FireWarriorMove();
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
}

TEST_F(HubTest, AnInnerRaiseRunsToItsEndBeforeTheOuterGoesOn) {
    int depth = 0;
    Subscribe(Hub().m_kWarriorMove, Move(&depth, [&] {
                  log.push_back("first" + std::to_string(depth));
                  // The test uses the value before the increment, so the outermost call alone
                  // raises again. The outer call logs first0, the inner raise logs first1 and
                  // second, and then the outer raise reaches its own second.
                  if (depth++ == 0) Hub().FireWarriorMove();
              }));
    Subscribe(Hub().m_kWarriorMove, Move(&log, [&] { log.push_back("second"); }));
    Hub().FireWarriorMove();
    EXPECT_EQ(log, (std::vector<std::string>{"first0", "first1", "second", "second"}));
}

TEST_F(HubTest, AFailingListenerEndsTheRaiseAndTheNextRaiseCallsEveryone) {
    bool fail = true;
    Subscribe(Hub().m_kWarriorMove, Move(&log, [&] { log.push_back("before"); }));
    Subscribe(Hub().m_kWarriorMove, Move(&fail, [&] {
                  // The exception passes through the raise to the caller, so "after" is not
                  // reached the first time. The subscriptions must survive it: once fail is false,
                  // the same three listeners run, and this one adds nothing to the log.
                  if (fail) throw std::runtime_error("listener failed");
              }));
    Subscribe(Hub().m_kWarriorMove, Move(&log, [&] { log.push_back("after"); }));
    EXPECT_THROW(Hub().FireWarriorMove(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    fail = false;
    log.clear();
    Hub().FireWarriorMove();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
}

// ---- The end of a battle -------------------------------------------------------------------

// A battle unit: subscribes when made, lets go when the battle exits.
struct Unit {
    int exits = 0;
    explicit Unit() {
        // Registers its own address, so a Unit must stay where it was made; the test holds units
        // through unique_ptr so that a growing vector does not move them.
        Hub().m_kExitBattle += MessageDispatcher::ExitBattle(this, &Unit::OnExitBattleHandler);
    }
    void OnExitBattleHandler() {
        ++exits;
        // Has to name the same object and member function as the constructor did, or nothing would
        // match. It runs while the event is being raised, so the hub must cope with its listeners
        // leaving under it.
        Hub().m_kExitBattle -= MessageDispatcher::ExitBattle(this, &Unit::OnExitBattleHandler);
    }
};

TEST_F(HubTest, ExitBattleWithHundredsOfUnitsLeavesOnlyTheListenersThatOutliveTheBattle) {
    int audioExits = 0;
    // Kept in a variable because Contains and the final removal need the same listener again.
    MessageDispatcher::ExitBattle audio(&audioExits, [&] { ++audioExits; });  // the sound service stays
    Hub().m_kExitBattle += audio;
    std::vector<std::unique_ptr<Unit>> units;
    // With audio in front the event now holds 501 listeners, 500 of which remove themselves during
    // one raise. If such a removal shifted the running raise, some units would be skipped and
    // their exits would stay 0.
    for (int i = 0; i < 500; ++i) units.push_back(std::make_unique<Unit>());

    Hub().FireExitBattle();

    for (const auto& unit : units) ASSERT_EQ(unit->exits, 1);
    EXPECT_EQ(audioExits, 1);
    EXPECT_EQ(Hub().m_kExitBattle.Count(), 1u);
    EXPECT_TRUE(Hub().m_kExitBattle.Contains(audio));
    // Reaches audio alone, whose count goes from 1 to 2.
    Hub().FireExitBattle();
    EXPECT_EQ(audioExits, 2);
    Hub().m_kExitBattle -= audio;
}

// ---- Raise operations reach their own event with the arguments unchanged -------------------

TEST_F(HubTest, ShowNavArrowGoesToTheEventOfItsArgument) {
    game::Warrior* monster = Stand<game::Warrior>(0);
    std::vector<std::string> seen;
    MessageDispatcher::ShowNavArrow toWarrior(
        &seen, [&](game::Warrior* w) { seen.push_back(w == monster ? "warrior" : "wrong warrior"); });
    MessageDispatcher::ShowNavArrowInCheckPoint toPoint(&seen, [&](engine::Vector3 p) {
        // The sum 1 + 2 + 3 shows that all three coordinates arrived. The cast to int gives "6",
        // where to_string of a float would print decimals.
        seen.push_back("point " + std::to_string(static_cast<int>(p.x + p.y + p.z)));
    });
    Hub().m_kShowNavArrow += toWarrior;
    Hub().m_kShowNavArrowInCheckPoint += toPoint;
    // The argument type picks the overload: a Warrior pointer goes to m_kShowNavArrow, a Vector3
    // to m_kShowNavArrowInCheckPoint. Both listeners write to one list, so a call that reached
    // both events would leave an extra entry.
    Hub().FireShowNavArrow(monster);
    Hub().FireShowNavArrow(engine::Vector3(1, 2, 3));
    Hub().m_kShowNavArrow -= toWarrior;
    Hub().m_kShowNavArrowInCheckPoint -= toPoint;
    EXPECT_EQ(seen, (std::vector<std::string>{"warrior", "point 6"}));
}

TEST_F(HubTest, ArgumentsArePassedThroughUnchanged) {
    game::Warrior* attack = Stand<game::Warrior>(1);
    game::Warrior* defend = Stand<game::Warrior>(2);
    int hits = 0;
    MessageDispatcher::HPTips tips(&hits, [&](game::Warrior* a, game::Warrior* d, float change, uint8_t flag,
                                              bool miss, bool crit, bool parry, bool back, bool flank) {
        // Expectations inside a listener prove nothing if it is never called, so the calls are
        // counted and checked after the raise.
        ++hits;
        EXPECT_EQ(a, attack);
        EXPECT_EQ(d, defend);
        EXPECT_EQ(change, -12.5f);
        EXPECT_EQ(flag, 2);
        // The flags alternate, so swapping two neighbours on the way through would change the
        // list.
        EXPECT_EQ((std::vector<bool>{miss, crit, parry, back, flank}),
                  (std::vector<bool>{false, true, false, true, false}));
    });
    Hub().m_kHpTips += tips;
    Hub().FireHPTips(attack, defend, -12.5f, 2, false, true, false, true, false);
    Hub().m_kHpTips -= tips;
    EXPECT_EQ(hits, 1);

    // A wave carries its completion callback, which the creating step calls once it is done.
    const game::PassMonsterInfo* wave = Stand<game::PassMonsterInfo>(3);
    int completed = 0;
    MessageDispatcher::LoadMonstersCompleteHandle done(&completed, [&] { ++completed; });
    MessageDispatcher::LoadMonsters load(&completed,
                                         [&](const game::PassMonsterInfo* info, bool async,
                                             const MessageDispatcher::LoadMonstersCompleteHandle& cb) {
                                             EXPECT_EQ(info, wave);
                                             EXPECT_TRUE(async);
                                             // An empty handle tests false and must not be called.
                                             // Of the two raises below one passes a real callback
                                             // and the other an empty one, so completed ends at 1.
                                             if (cb) cb();
                                         });
    Hub().m_kLoadMonsters += load;
    Hub().FireLoadMonsters(wave, true, done);
    Hub().FireLoadMonsters(wave, true, {});  // the first wave comes without a callback
    Hub().m_kLoadMonsters -= load;
    EXPECT_EQ(completed, 1);

    std::vector<std::string> opened;
    MessageDispatcher::OpenObstacle open(&opened,
                                         [&](const std::vector<std::string>& names) { opened = names; });
    Hub().m_kOpenObstacle += open;
    Hub().FireOpenObstacle({"gate_1", "gate_2"});
    Hub().m_kOpenObstacle -= open;
    EXPECT_EQ(opened, (std::vector<std::string>{"gate_1", "gate_2"}));
}

TEST_F(HubTest, EachRaiseOfAnArmyEventReachesOnlyItsOwnEvent) {
    using W = MessageDispatcher::CreateWarriorUI;  // every army event has this signature
    struct Case {
        const char* name;
        MessageDispatcher::EventOf<W>* event;
        // The pointer's type also selects the Warrior overload of FireShowNavArrow where the table
        // takes its address.
        void (MessageDispatcher::*fire)(game::Warrior*);
    };
    MessageDispatcher& h = Hub();
    const std::vector<Case> cases = {
        {"CreateWarriorUI", &h.m_kCreateWarriorUI, &MessageDispatcher::FireCreateWarriorUI},
        {"UpdateAttackTarget", &h.m_kUpdateAttackTarget, &MessageDispatcher::FireUpdateAttackTarget},
        {"ShowNavArrow", &h.m_kShowNavArrow, &MessageDispatcher::FireShowNavArrow},
        {"WarriorDeath", &h.m_kWarriorDeath, &MessageDispatcher::FireWarriorDeath},
        {"WarriorRevive", &h.m_kWarriorRevive, &MessageDispatcher::FireWarriorRevive},
        {"CountDownReviveTimeEnd", &h.m_countDownReviveTimeEnd,
         &MessageDispatcher::FireCountDownReviveTimeEnd},
        {"RefreshWarriorMapInfos", &h.m_kRefreshWarriorMapInfo, &MessageDispatcher::RefreshWarriorMapInfos},
    };
    std::vector<std::string> reached;
    std::vector<W> listeners;
    for (const Case& c : cases) {
        // Captures c by reference, which holds because cases outlives the listeners. The listeners
        // are stored in the same order as cases, so the removal at the end can pair them by index.
        listeners.emplace_back(c.name, [&reached, &c](game::Warrior*) { reached.push_back(c.name); });
        *c.event += listeners.back();
    }
    game::Warrior* army = Stand<game::Warrior>(4);
    for (const Case& c : cases) {
        // Emptied for each case, so that a raise reaching a second event shows up as an additional
        // name.
        reached.clear();
        (h.*c.fire)(army);
        EXPECT_EQ(reached, (std::vector<std::string>{c.name}));
    }
    for (size_t i = 0; i < cases.size(); ++i) *cases[i].event -= listeners[i];
}

}  // namespace
}  // namespace message_dispatcher_test
