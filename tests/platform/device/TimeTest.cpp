// The main loop's time: timers, delayed calls, animations, on real time at time scale 0.
#include <gtest/gtest.h>

#include <thread>

#include "platform/device/Controls.h"
#include "platform/device/RunLoop.h"
#include "platform/device/ViewDriver.h"
#include "platform/engine/Time.h"
#include "support/World.h"

namespace time_test {

namespace {

using device::NSTimer;
using device::RunLoop;

// Runs each test at time scale 0, so whatever still fires or moves under world.Advance and
// world.Step does so on real time.
class DeviceTime : public ::testing::Test {
protected:
    // The member world is built before this body runs, so the scale is set after the world exists.
    DeviceTime() { engine::Time::set_timeScale(0); }  // the game paused: the phone's clock runs on
    engine::testing::World world;
};

TEST_F(DeviceTime, ARepeatingTimerCountsOnRealTimeWhileTheGameIsPaused) {
    int count = 0;
    auto timer = NSTimer::scheduledTimer(1.0, true, [&](NSTimer&) { ++count; });
    world.Advance(120.0f);
    EXPECT_EQ(count, 120);
    timer->invalidate();
    world.Advance(3.0f);
    EXPECT_EQ(count, 120);
    EXPECT_FALSE(timer->isValid());

    int once = 0;
    // The returned timer is dropped here and still fires, so a scheduled timer does not depend on
    // its caller to stay alive.
    NSTimer::scheduledTimer(0.5, false, [&](NSTimer&) { ++once; });
    world.Advance(2.0f);
    EXPECT_EQ(once, 1) << "a one-shot timer fires once";
}

TEST_F(DeviceTime, AStrongTargetLivesWithItsTimerAndAWeakOneLetsItGo) {
    auto target = std::make_shared<int>(0);
    std::weak_ptr<int> watch = target;
    auto strong = NSTimer::scheduledTimer(1.0, true, [](NSTimer&) {}, target);
    // The callback captures nothing, so after this reset the timer holds the last reference to the
    // target.
    target.reset();
    EXPECT_FALSE(watch.expired()) << "the timer keeps its target";
    // The test still holds the timer itself, so the expiry checked next comes from invalidate and
    // not from the timer's destruction.
    strong->invalidate();
    EXPECT_TRUE(watch.expired());

    auto weakTarget = std::make_shared<int>(0);
    int fired = 0;
    auto weak = NSTimer::scheduledTimerWeak(1.0, true, [&](NSTimer&) { ++fired; }, weakTarget);
    world.Advance(2.0f);
    EXPECT_EQ(fired, 2);
    // This drops the only owner. The timer would have fired twice more in the next two seconds;
    // the count stays at 2.
    weakTarget.reset();
    world.Advance(2.0f);
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(weak->isValid()) << "a timer whose weak target went invalidates itself";
}

TEST_F(DeviceTime, DelayedCallsNextTurnsAndHandOffsRunOnTheMainLoop) {
    std::vector<std::string> order;
    RunLoop::PerformAfterDelay(0.5, [&] { order.push_back("half"); });
    RunLoop::PerformAfterDelay(0, [&] { order.push_back("next turn"); });
    int owner = 0;
    // Only the address of owner matters: it is the key that CancelPerforms matches.
    RunLoop::PerformAfterDelay(0.2, [&] { order.push_back("cancelled"); }, &owner);
    RunLoop::CancelPerforms(&owner);
    // The join puts the hand-off in the queue before the step below. The worker only queues the
    // call, so order is written on the main loop alone and needs no lock.
    std::thread([&] { RunLoop::RunOnMainThread([&] { order.push_back("from a worker"); }); }).join();
    EXPECT_TRUE(order.empty());
    world.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"next turn", "from a worker"}));
    // This passes both 0.2 s and 0.5 s, so a final size of 3 also shows that the cancelled call
    // never ran.
    world.Advance(0.6f);
    EXPECT_EQ(order.back(), "half");
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(DeviceTime, AnAnimationIsFinalAtOnceDrawnBetweenAndCompletesAfterItsDuration) {
    auto view = std::make_shared<device::UIView>(device::CGRect{0, 0, 100, 100});
    view->alpha = 0;
    device::UIApplication::rootViewController()->view->addSubview(view);
    bool done = false;
    // The block runs at once and sets the end values; the presentation values then travel from the
    // old ones, alpha from 0 and x from 0.
    device::UIView::animate(0.5, [&] {
        view->alpha = 1;
        view->frame.x = 200;
    }, [&](bool finished) { done = finished; });
    EXPECT_EQ(view->alpha, 1);
    EXPECT_EQ(view->frame.x, 200);
    EXPECT_EQ(view->presentationFrame().x, 0);
    // Half of 0.5 s gives alpha 0.5 and x 100 of 200. The tolerance of 14 is the same share of the
    // way as 0.07 is for alpha.
    world.Advance(0.25f);
    EXPECT_NEAR(view->presentationAlpha(), 0.5, 0.07);
    EXPECT_NEAR(view->presentationFrame().x, 100, 14);
    EXPECT_FALSE(done);
    world.Advance(0.3f);
    EXPECT_TRUE(done);
    EXPECT_EQ(view->presentationFrame().x, 200);

    bool second = false;
    device::UIView::animate(10, [&] { view->alpha = 0.5; }, [&](bool) { second = true; });
    EXPECT_EQ(RunLoop::RunningAnimations(), 1);
    // Completes the ten-second animation without advancing the clock, completion block included.
    device::ViewDriver::FinishAnimations();
    EXPECT_TRUE(second);
    EXPECT_EQ(view->presentationAlpha(), 0.5);
}

}  // namespace

}  // namespace time_test
