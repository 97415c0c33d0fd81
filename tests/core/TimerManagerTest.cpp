/*
 * Runs keyed timers through frames of a quarter second and counts how often each handler is
 * called. An added timer waits until the next update before it becomes active, and a destroyed or
 * finished one is only marked and leaves at the next update. That delay decides what IsRunning
 * reports and what callbacks can still change during a firing pass. The fixture holds one manager
 * and a map of call counts by name. The last tests cover finding the manager and two smaller
 * timing helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>

#include "EngineFixture.h"
#include "core/TimeInvoker.h"
#include "core/TimerManager.h"
#include "core/UnityTimer.h"
#include "support/LogCapture.h"

namespace timer_manager_test {

namespace {

using game::TimerManager;

class Timers : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The manager has to be placed in the scene first, because Instance() finds one but does
        // not create it.
        engine::GameObject::Create("Timers")->AddComponent<TimerManager>();
        tm = TimerManager::Instance();
        ASSERT_TRUE(tm);
    }
    // A handler that counts its calls under `name`.
    TimerManager::TimerManagerHandler Count(const std::string& name) {
        // Indexing the map creates the count at zero, and a std::map keeps the addresses of its
        // entries when others are added, so the pointer stays valid. The name is captured by copy
        // because the handler outlives this call.
        return TimerManager::TimerManagerHandler(&calls[name], [this, name] { ++calls[name]; });
    }
    engine::Ref<TimerManager> tm;
    std::map<std::string, int> calls;
};

// ---- One-shot timers and keys ------------------------------------------------------------

TEST_F(Timers, ZeroDelayFiresAtTheFirstUpdateAndStaysRunningUntilTheNext) {
    ASSERT_TRUE(tm->AddTimer("k", 0.0f, Count("k")));
    EXPECT_FALSE(tm->IsRunning("k"));  // pending until the next update
    Step();
    EXPECT_EQ(calls["k"], 1);
    EXPECT_TRUE(tm->IsRunning("k"));  // fired and marked, still there this frame
    Step();
    EXPECT_FALSE(tm->IsRunning("k"));
    Step(4);
    EXPECT_EQ(calls["k"], 1);
}

TEST_F(Timers, FiresOnTheFirstFrameItIsDue) {
    // A timer is due once the elapsed time reaches its duration, so exactly 1.0 s on the fourth
    // frame is enough.
    tm->AddTimer("k", 1.0f, Count("k"));
    Step(3);  // 0.75 s
    EXPECT_EQ(calls["k"], 0);
    Step();  // 1.0 s
    EXPECT_EQ(calls["k"], 1);
}

TEST_F(Timers, RefusesEmptyKeysAndNegativeOrNaNDurations) {
    EXPECT_FALSE(tm->AddTimer("", 1.0f, Count("x")));
    EXPECT_FALSE(tm->AddTimer("k", -0.5f, Count("x")));
    // NaN compares false with everything, so a plain test for "less than zero" would let it
    // through. A duration of zero, by contrast, is accepted.
    EXPECT_FALSE(tm->AddTimerRepeat("k", std::numeric_limits<float>::quiet_NaN(), Count("x")));
    EXPECT_FALSE(tm->Destroy("unknown", true));
    // Gives a timer that was queued despite the refusal the chance to show itself.
    Step(2);
    EXPECT_FALSE(tm->IsRunning("k"));
    EXPECT_EQ(calls["x"], 0);
}

TEST_F(Timers, TheSecondAddOfAKeyBeforeTheUpdateWins) {
    tm->AddTimer("k", 0.0f, Count("first"));
    // At most one timer waits under a key, so this add overwrites the waiting one before it was
    // ever active.
    tm->AddTimer("k", 0.0f, Count("second"));
    Step(2);
    EXPECT_EQ(calls["first"], 0);
    EXPECT_EQ(calls["second"], 1);
}

TEST_F(Timers, AddingAnActiveKeyReplacesItTimedFromTheAdd) {
    tm->AddTimer("k", 1.0f, Count("old"));
    Step(2);  // active, 0.5 s in
    // Added at 0.5 s, the new timer is due at 1.5 s, on the sixth frame. Were it timed from the
    // update that activates it, at 0.75 s, it would be a frame late.
    tm->AddTimer("k", 1.0f, Count("new"));
    Step(2);  // the old one would have been due now
    EXPECT_EQ(calls["old"], 0);
    EXPECT_EQ(calls["new"], 0);
    Step(2);  // 1 s after the add
    EXPECT_EQ(calls["new"], 1);
    EXPECT_EQ(calls["old"], 0);
}

// ---- Destroy -------------------------------------------------------------------------------

TEST_F(Timers, DestroyOfAPendingKeyIsRefusedAndLeavesItPending) {
    tm->AddTimer("k", 0.0f, Count("k"));
    // Destroy acts on active timers: a key that is merely waiting is reported as not found, even
    // with the flag set.
    EXPECT_FALSE(tm->Destroy("k", true));
    Step();
    EXPECT_EQ(calls["k"], 1);
}

TEST_F(Timers, DestroyWithClearOfAnActiveAndPendingKeyLeavesNoTimer) {
    tm->AddTimer("k", 5.0f, Count("active"));
    Step();
    tm->AddTimer("k", 0.0f, Count("pending"));
    // With true, the timer waiting under the same key is dropped too; otherwise it would become
    // active at the next update.
    EXPECT_TRUE(tm->Destroy("k", true));
    EXPECT_TRUE(tm->IsRunning("k"));  // until the next update
    Step();
    EXPECT_FALSE(tm->IsRunning("k"));
    // 30 frames are 7.5 s, well past the 5 s of the first timer.
    Step(30);
    EXPECT_EQ(calls["active"] + calls["pending"], 0);
}

TEST_F(Timers, DestroyThenAddInOneFrameLeavesTheNewTimer) {
    tm->AddTimerRepeat("k", 0.0f, Count("old"));
    Step();
    EXPECT_EQ(calls["old"], 1);
    EXPECT_TRUE(tm->Destroy("k", false));
    EXPECT_TRUE(tm->Destroy("k", false));  // marking twice is harmless
    // The marks belong to the old timer and not to the key, so the timer added after them survives
    // the update that removes the old one. With a duration of zero it then fires on each of the
    // three frames.
    tm->AddTimerRepeat("k", 0.0f, Count("new"));
    Step(3);
    EXPECT_EQ(calls["old"], 1);
    EXPECT_EQ(calls["new"], 3);
    EXPECT_TRUE(tm->IsRunning("k"));
}

// ---- Callbacks that change timers during the firing pass ----------------------------------

TEST_F(Timers, AOneShotCallbackThatAddsItsOwnKeyRunsAgainWithTheNewDuration) {
    int runs = 0;
    TimerManager::TimerManagerHandler again;
    // The handler is captured by reference because it passes itself to AddTimer and is assigned
    // only here. The third run adds nothing, which ends the chain.
    again = TimerManager::TimerManagerHandler(&runs, [&] {
        if (++runs < 3) tm->AddTimer("k", 0.5f, again);
    });
    tm->AddTimer("k", 0.0f, again);
    Step();
    EXPECT_EQ(runs, 1);
    Step(2);  // the re-added timer is active from the next update and due 0.5 s after its add
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(tm->IsRunning("k"));
    Step(2);
    EXPECT_EQ(runs, 3);
    Step(2);
    EXPECT_FALSE(tm->IsRunning("k"));
}

TEST_F(Timers, DestroyingALaterDueTimerFromACallbackStillLetsItFireThisUpdate) {
    // Active timers fire in key order: "a" before "b".
    tm->AddTimer("a", 0.0f, TimerManager::TimerManagerHandler(&calls, [&] {
                     ++calls["a"];
                     // The mark takes effect at the next update, so it does not take "b" out of
                     // the pass that is under way.
                     EXPECT_TRUE(tm->Destroy("b", false));
                 }));
    // A repeat of zero fires on every frame, so without the mark "b" would reach four calls by the
    // end of the test.
    tm->AddTimerRepeat("b", 0.0f, Count("b"));
    Step();
    EXPECT_EQ(calls["a"], 1);
    EXPECT_EQ(calls["b"], 1);  // marked, but due in this pass
    Step(3);
    EXPECT_EQ(calls["b"], 1);
    EXPECT_FALSE(tm->IsRunning("b"));
}

TEST_F(Timers, ReplacingALaterDueTimerFromACallbackLetsTheOldOneFireOnceMore) {
    tm->AddTimer("a", 0.0f, TimerManager::TimerManagerHandler(&calls, [&] {
                     ++calls["a"];
                     // The replacement waits for the next update, so the old "b" is still the
                     // active one later in this pass. The new one counts from this frame and fires
                     // on frames 5 and 9, twice within the eight steps below.
                     tm->AddTimerRepeat("b", 1.0f, Count("new b"));
                 }));
    tm->AddTimerRepeat("b", 0.0f, Count("old b"));
    Step();
    EXPECT_EQ(calls["old b"], 1);
    Step(8);
    EXPECT_EQ(calls["old b"], 1);
    EXPECT_EQ(calls["new b"], 2);
}

// ---- Repeating timers ----------------------------------------------------------------------

TEST_F(Timers, RepeatingTimersFireAtMostOncePerFrameAndDoNotMakeUpLateness) {
    tm->AddTimerRepeat("fast", 0.01f, Count("fast"));  // shorter than a frame
    // Each repeat is timed from the frame that fired it: due at 0.3 s, seen at 0.5, next due at
    // 0.8, seen at 1.0, and so on, which makes four calls in 2 s. A fixed 0.3 s grid would have
    // six due times in that span.
    tm->AddTimerRepeat("slow", 0.3f, Count("slow"));   // due every 0.3 s, seen every 0.5 s
    Step(8);
    EXPECT_EQ(calls["fast"], 8);
    EXPECT_EQ(calls["slow"], 4);
    EXPECT_TRUE(tm->IsRunning("slow"));
}

TEST_F(Timers, AOneShotCallbackThatThrowsIsNotCalledAgain) {
    tm->AddTimer("k", 0.0f, TimerManager::TimerManagerHandler(&calls, [&] {
                     ++calls["k"];
                     // The exception leaves the handler early, so retiring a one-shot timer must
                     // not depend on the handler returning normally.
                     throw std::runtime_error("handler failed");
                 }));
    testsupport::LogCapture log;  // the frame loop logs the failure and goes on
    Step(4);
    EXPECT_EQ(calls["k"], 1);
    EXPECT_FALSE(tm->IsRunning("k"));
}

// ---- Finding the manager --------------------------------------------------------------------

TEST_F(Timers, ASecondManagerRemovesItselfAndTheNextSceneIsSearched) {
    engine::GameObject* other = engine::GameObject::Create("MoreTimers");
    other->AddComponent<TimerManager>();
    // The surplus component is gone only after a frame has run.
    Step();
    EXPECT_EQ(other->GetComponent<TimerManager>(), nullptr);  // the component only...
    EXPECT_TRUE(engine::Ref<engine::GameObject>(other));      // ...not its object
    EXPECT_EQ(TimerManager::Instance(), tm);

    // The old manager goes with its scene. Instance() must then report nothing, not a stale
    // object, and must search again once a new manager exists.
    ChangeScene();
    EXPECT_FALSE(TimerManager::Instance());  // never creates one
    engine::GameObject::Create("Timers")->AddComponent<TimerManager>();
    engine::Ref<TimerManager> next = TimerManager::Instance();
    ASSERT_TRUE(next);
    EXPECT_NE(next, tm);
}

// ---- The small timing utilities ------------------------------------------------------------

TEST(TimeInvoker, CallsAtOnceThenOnTheFirstInvokeThatFindsTheCountBelowZero) {
    int calls = 0;
    // The first call runs the action and sets the count to 2.0. Four calls of 0.5 bring it to 0,
    // which is not below zero, so the action runs again on the sixth. Halves are exact in binary,
    // so no rounding blurs that limit.
    game::TimeInvoker invoker(game::TimeInvoker::Action(&calls, [&] { ++calls; }), 2.0f);
    invoker.Invoke(0.5f);
    EXPECT_EQ(calls, 1);
    for (int i = 2; i <= 5; ++i) invoker.Invoke(0.5f);  // the fifth leaves the count at exactly 0
    EXPECT_EQ(calls, 1);
    invoker.Invoke(0.5f);
    EXPECT_EQ(calls, 2);

    game::TimeInvoker idle({}, 1.0f);  // no action: nothing happens, however long
    for (int i = 0; i < 10; ++i) idle.Invoke(1.0f);
}

// An empty behaviour, needed only as the object that a UnityTimer is started on.
class Host : public engine::Behaviour {};

TEST_F(Timers, UnityTimerCallsAfterTheDelayUnlessItsObjectWentInactive) {
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    Host* hidden = engine::GameObject::Create("Hidden")->AddComponent<Host>();
    int called = 0, hiddenCalled = 0;
    game::UnityTimer::Start(host, 1.0f,
                            game::Callback<>() += engine::Delegate<void()>(&called, [&] { ++called; }));
    game::Callback<> never;
    never += engine::Delegate<void()>(&hiddenCalled, [&] { ++hiddenCalled; });
    game::UnityTimer::Start(hidden, 1.0f, never);
    // Hidden after the start but before the delay is over. Showing the object again later does not
    // bring the call back, even after eight more frames.
    hidden->gameObject()->SetActive(false);
    Step(3);
    EXPECT_EQ(called, 0);
    // Two frames bring the total to 1.25 s, one frame past the delay of 1 s.
    Step(2);
    EXPECT_EQ(called, 1);
    hidden->gameObject()->SetActive(true);
    Step(8);
    EXPECT_EQ(hiddenCalled, 0);
}

}  // namespace
}  // namespace timer_manager_test
