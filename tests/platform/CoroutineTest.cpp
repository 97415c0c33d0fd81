// Coroutines and invokes, driven by the test clock.
#include <gtest/gtest.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/CoroutineWaits.h"
#include "platform/engine/Time.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace coroutine_test {

namespace {

using engine::Coroutine;
using engine::GameObject;
using engine::Time;

// Its coroutines write a word and the current frame number to log, so a test can check in which
// frame each step ran as well as the order.
class Runner : public engine::Behaviour {
public:
    std::vector<std::string> log;
    int ticks = 0;
    bool flag = false;

    Coroutine GameWait(float seconds) {
        co_await engine::WaitForSeconds(seconds);
        log.push_back("game@" + std::to_string(Time::frameCount()));
    }
    Coroutine RealWait(float seconds) {
        co_await engine::WaitForRealSeconds(seconds);
        log.push_back("real@" + std::to_string(Time::frameCount()));
    }
    Coroutine Frames() {
        log.push_back("begin@" + std::to_string(Time::frameCount()));
        co_await engine::NextFrame();
        log.push_back("next@" + std::to_string(Time::frameCount()));
        co_await engine::WaitForEndOfFrame();
        log.push_back("end@" + std::to_string(Time::frameCount()));
    }
    Coroutine Inner() {
        log.push_back("inner");
        co_await engine::NextFrame();
        // Thrown after a wait, so the exception arises when the scheduler resumes Inner and still
        // has to reach the coroutine awaiting it.
        throw std::runtime_error("inner failed");
    }
    Coroutine Outer() {
        try {
            co_await Inner();
        } catch (const std::exception& e) {
            log.push_back(std::string("caught ") + e.what());
        }
        // This wait stands after the try block because C++ does not allow co_await inside a catch
        // handler. The condition reads flag through this, so the Runner must live as long as the
        // wait.
        co_await engine::WaitUntil([this] { return flag; });
        log.push_back("flag");
    }
    Coroutine Forever() {
        // The loop never ends, so the guard's destructor runs only when the coroutine's frame is
        // destroyed from outside. It writes to the Runner's log, so that has to happen while the
        // Runner is still alive.
        struct Guard {
            std::vector<std::string>* log;
            ~Guard() { log->push_back("frame destroyed"); }
        } guard{&log};
        for (;;) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }
    Coroutine StopsItself() {
        log.push_back("before");
        // Stopping from inside does not cut the body off here: it runs on to the next co_await and
        // is not resumed from there.
        StopAllCoroutines();
        co_await engine::NextFrame();
        log.push_back("never");
    }
    Coroutine WaitsForStarted() {
        co_await StartCoroutine(GameWait(0.1f));  // as `yield return StartCoroutine(...)`
        log.push_back("after@" + std::to_string(Time::frameCount()));
    }
    Coroutine Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("bad reply");
    }

    void Tick() { ++ticks; }
    void Other() {}
};

// The initializers run in the order written: the world has to exist before the object is created,
// and the object before its component. Destruction goes in reverse, so the world is last.
struct Fixture {
    engine::testing::World world;  // 1/30 s frames
    GameObject* go = GameObject::Create("Runner");
    Runner* r = go->AddComponent<Runner>();
};

TEST(Coroutines, GameTimeWaitsStopUnderTimeScaleZeroWhileRealTimeWaitsRun) {
    Fixture f;
    f.r->StartCoroutine(f.r->GameWait(0.5f));
    f.r->StartCoroutine(f.r->RealWait(0.5f));
    Time::set_timeScale(0.0f);
    // Two seconds are 60 frames, during which game time stands still. The game wait then needs 15
    // more frames after the scale is restored, so it ends at frame 75.
    f.world.Advance(2.0f);
    EXPECT_EQ(f.r->log, (std::vector<std::string>{"real@15"}));  // 15 frames of 1/30 s
    Time::set_timeScale(1.0f);
    f.world.Advance(0.5f);
    ASSERT_EQ(f.r->log.size(), 2u);
    EXPECT_EQ(f.r->log[1], "game@75");
}

TEST(Coroutines, RealTimePushedBetweenFramesEndsRealWaitsOnly) {
    Fixture f;
    f.r->StartCoroutine(f.r->GameWait(5.0f));
    f.r->StartCoroutine(f.r->RealWait(5.0f));
    f.world.AdvanceRealTime(10.0f);  // e.g. the application was in the background
    f.world.Step();
    // Ten seconds of real time are over at the first frame, so the five-second real wait ends
    // there while the game wait goes on.
    EXPECT_EQ(f.r->log, (std::vector<std::string>{"real@1"}));
    EXPECT_LT(Time::time(), 1.0f);  // game time moved by at most the capped frame
}

TEST(Coroutines, FrameWaitsResumeAfterUpdateAndAtTheEndOfTheFrame) {
    Fixture f;
    f.r->StartCoroutine(f.r->Frames());  // between frames: as if started after frame 0
    EXPECT_EQ(f.r->log, (std::vector<std::string>{"begin@0"}));
    f.world.Step();
    EXPECT_EQ(f.r->log, (std::vector<std::string>{"begin@0", "next@1", "end@1"}));
}

TEST(Coroutines, AwaitingAnotherCoroutinePropagatesItsExceptionAndPolledWaitsWork) {
    Fixture f;
    engine::RunningCoroutine running = f.r->StartCoroutine(f.r->Outer());
    // The first frame makes Inner throw and Outer catch. In the other two the condition is polled
    // and found false, so the coroutine stays running.
    f.world.Step(3);
    EXPECT_EQ(f.r->log, (std::vector<std::string>{"inner", "caught inner failed"}));
    EXPECT_TRUE(running.IsRunning());
    f.r->flag = true;
    f.world.Step();
    EXPECT_EQ(f.r->log.back(), "flag");
    EXPECT_FALSE(running.IsRunning());
}

TEST(Coroutines, DeactivationAndDestructionStopThemButDisablingDoesNot) {
    Fixture f;
    f.r->StartCoroutine(f.r->Forever());
    f.world.Step(2);
    // Forever counts once as it is started and once in each of the two frames, hence 3.
    EXPECT_EQ(f.r->ticks, 3);
    f.r->set_enabled(false);
    f.world.Step(2);
    EXPECT_EQ(f.r->ticks, 5);  // a disabled behaviour's coroutines go on
    f.go->SetActive(false);
    // Checked without a step in between: deactivation has to destroy the coroutine's frame within
    // the call.
    EXPECT_EQ(f.r->log, (std::vector<std::string>{"frame destroyed"}));
    f.world.Step(2);
    EXPECT_EQ(f.r->ticks, 5);
    EXPECT_EQ(f.world.runtime().CoroutineCount(), 0u);

    testsupport::LogCapture capture;
    EXPECT_FALSE(f.r->StartCoroutine(f.r->Forever()));  // inactive: refused
    EXPECT_TRUE(capture.Contains("couldn't be started"));

    f.go->SetActive(true);
    f.r->StartCoroutine(f.r->Forever());
    engine::Destroy(f.go);
    f.world.Step();
    EXPECT_EQ(f.world.runtime().CoroutineCount(), 0u);
}

TEST(Coroutines, AwaitingAStartedCoroutineWaitsForItsEnd) {
    Fixture f;
    f.r->StartCoroutine(f.r->WaitsForStarted());
    f.world.Step(5);
    // The awaited one ends after 0.1 s (frame 3); the awaiting one goes on in the same frame.
    EXPECT_EQ(f.r->log, (std::vector<std::string>{"game@3", "after@3"}));
}

TEST(Coroutines, StopFromInsideAndByHandle) {
    Fixture f;
    f.r->StartCoroutine(f.r->StopsItself());
    f.world.Step(2);
    EXPECT_EQ(f.r->log, (std::vector<std::string>{"before"}));
    engine::RunningCoroutine c = f.r->StartCoroutine(f.r->Forever());
    f.r->StopCoroutine(c);
    EXPECT_FALSE(c.IsRunning());
    EXPECT_EQ(f.world.runtime().CoroutineCount(), 0u);
}

TEST(Coroutines, AnEscapingExceptionIsLoggedAndEndsOnlyThatCoroutine) {
    Fixture f;
    testsupport::LogCapture capture;
    f.r->StartCoroutine(f.r->Throws());
    f.r->StartCoroutine(f.r->Forever());
    f.world.Step(3);
    EXPECT_EQ(capture.Errors().size(), 1u);
    EXPECT_TRUE(capture.Contains("bad reply"));
    EXPECT_EQ(f.world.runtime().CoroutineCount(), 1u);
    // One count at the start and one in each of three frames: the failure of the other coroutine
    // costs this one nothing.
    EXPECT_EQ(f.r->ticks, 4);
}

TEST(Coroutines, StartByName) {
    Fixture f;
    // The name is tied to a member function by hand, since C++ cannot look one up by text. The
    // string_view picks the by-name overloads of start and stop.
    f.r->RegisterCoroutine("Forever", &Runner::Forever);
    EXPECT_TRUE(f.r->StartCoroutine(std::string_view("Forever")));
    f.r->StopCoroutine(std::string_view("Forever"));
    EXPECT_EQ(f.world.runtime().CoroutineCount(), 0u);
    testsupport::LogCapture capture;
    EXPECT_FALSE(f.r->StartCoroutine(std::string_view("Missing")));
    EXPECT_TRUE(capture.Contains("no coroutine named 'Missing'"));
}

// A short timed wait is one asked for at most the given seconds, game or real time, while it
// lasts; frame and polled waits, longer waits and ended or stopped coroutines are none.
TEST(Coroutines, ShortTimedWaitsAreToldApartFromOtherWaits) {
    Fixture f;
    auto shortWait = [&] { return engine::InShortTimedWait(*f.r, 0.5); };
    EXPECT_FALSE(shortWait());
    f.r->StartCoroutine(f.r->Forever());
    f.r->StartCoroutine(f.r->Outer());
    f.r->StartCoroutine(f.r->GameWait(2.0f));
    f.world.Step();
    EXPECT_FALSE(shortWait());
    // The limit is inclusive and is compared with the time asked for, not with what is left: the
    // 2.0 s wait is a frame old and counts for 2.0 but not for 0.5.
    EXPECT_TRUE(engine::InShortTimedWait(*f.r, 2.0));
    engine::RunningCoroutine real = f.r->StartCoroutine(f.r->RealWait(0.5f));
    EXPECT_TRUE(shortWait());
    f.r->StopCoroutine(real);
    EXPECT_FALSE(shortWait());
    f.r->StartCoroutine(f.r->GameWait(0.2f));
    EXPECT_TRUE(shortWait());
    f.world.Advance(0.25f);
    EXPECT_FALSE(shortWait());
    // rfind with position 0 can match only at the start, so this asks whether the last entry
    // begins with "game@".
    EXPECT_EQ(f.r->log.back().rfind("game@", 0), 0u);
}

TEST(Invokes, FireOnGameTimeRepeatAndCancelByMethod) {
    Fixture f;
    f.r->Invoke(&Runner::Tick, 0.5f);
    f.r->InvokeRepeating(&Runner::Other, 0.1f, 0.1f);
    EXPECT_TRUE(f.r->IsInvoking(&Runner::Tick));
    EXPECT_TRUE(f.r->IsInvoking(&Runner::Other));
    f.world.Advance(0.4f);
    EXPECT_EQ(f.r->ticks, 0);
    // Game time is now 0.6 s, past the 0.5 s delay. A single invoke fires once and is then no
    // longer pending, while the repeating one stays until cancelled.
    f.world.Advance(0.2f);
    EXPECT_EQ(f.r->ticks, 1);
    EXPECT_FALSE(f.r->IsInvoking(&Runner::Tick));
    EXPECT_TRUE(f.r->IsInvoking(&Runner::Other));
    f.r->CancelInvoke(&Runner::Other);
    EXPECT_FALSE(f.r->IsInvoking());
}

TEST(Invokes, RepeatingCountsFollowGameTimeAndStopWithTheObject) {
    Fixture f;
    f.r->InvokeRepeating(&Runner::Tick, 1.0f, 1.0f);
    // Calls fall at 1, 2 and 3 s, so 3.5 s gives three. The stopped clock adds none, and one more
    // second of game time brings the fourth at 4 s.
    f.world.Advance(3.5f);
    EXPECT_EQ(f.r->ticks, 3);
    Time::set_timeScale(0.0f);
    f.world.Advance(3.0f);
    EXPECT_EQ(f.r->ticks, 3);
    Time::set_timeScale(1.0f);
    f.r->set_enabled(false);  // invokes go on while disabled
    f.world.Advance(1.0f);
    EXPECT_EQ(f.r->ticks, 4);
    engine::Destroy(f.go);
    f.world.Step();
    EXPECT_EQ(f.world.runtime().InvokeCount(), 0u);
}

}  // namespace

namespace {

// The coroutine keeps the pointer for its whole life, so the counter must outlive it. The test
// below stops it by handle before its local n goes out of scope.
engine::Coroutine Count(int* n) {
    for (;;) {
        ++*n;
        co_await engine::WaitForRealSeconds(0.1f);
    }
}

TEST(Coroutines, RuntimeCoroutinesNeedNoBehaviour) {
    engine::testing::World world;
    int n = 0;
    engine::RunningCoroutine c = world.runtime().StartCoroutine(Count(&n));
    engine::Time::set_timeScale(0.0f);
    world.Advance(1.0f);
    EXPECT_EQ(n, 11);  // at once, then every 0.1 s of real time
    world.runtime().StopCoroutine(c);
    world.Advance(1.0f);
    EXPECT_EQ(n, 11);
}

}  // namespace

}  // namespace coroutine_test
