/*
 * Turns a running clock into the per-frame time values that callers read. BeginFrame takes one
 * clock reading, and its distance from the previous frame's reading is the real frame length,
 * which is then capped, scaled and added to the running totals. The machine or test clock is
 * chosen at each reading, so both go through the same arithmetic. All state is static and
 * unlocked.
 */
#include "platform/engine/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/engine/Debug.h"

namespace engine {
namespace {
using Clock = std::chrono::steady_clock;
// Zero point of the machine clock. Reset moves it, so readings count from the latest reset.
Clock::time_point gStart = Clock::now();

double MachineSeconds() { return std::chrono::duration<double>(Clock::now() - gStart).count(); }
}  // namespace

double Time::time_ = 0.0;
double Time::unscaledTime_ = 0.0;
double Time::pacedTime_ = 0.0;
float Time::deltaTime_ = 0.0f;
float Time::unscaledDeltaTime_ = 0.0f;
float Time::timeScale_ = 1.0f;
float Time::fixedDeltaTime_ = 0.02f;
float Time::maximumDeltaTime_ = 1.0f / 3.0f;
int Time::frameCount_ = 0;
bool Time::testClock_ = false;
float Time::testFrameTime_ = 1.0f / 30.0f;
double Time::testReal_ = 0.0;
double Time::lastFrameReal_ = 0.0;

void Time::set_timeScale(float scale) {
    // NaN fails every comparison, so the finite test is what stops it. 0 passes and freezes game
    // time while frames still count.
    if (!std::isfinite(scale) || scale < 0.0f) {
        Debug::LogError("Time.timeScale must be finite and not negative, got " + std::to_string(scale));
        return;
    }
    timeScale_ = scale;
}

void Time::set_fixedDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        Debug::LogError("Time.fixedDeltaTime must be positive, got " + std::to_string(seconds));
        return;
    }
    fixedDeltaTime_ = seconds;
}

void Time::set_maximumDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        Debug::LogError("Time.maximumDeltaTime must be positive, got " + std::to_string(seconds));
        return;
    }
    maximumDeltaTime_ = seconds;
}

double Time::realtimeSinceStartupAsDouble() { return testClock_ ? testReal_ : MachineSeconds(); }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }

void Time::SetTestClock(float frameTime) {
    if (!std::isfinite(frameTime) || frameTime <= 0.0f) {
        Debug::LogError("test frame time must be positive, got " + std::to_string(frameTime));
        return;
    }
    testClock_ = true;
    testFrameTime_ = frameTime;
    Reset();
}

void Time::SetRealClock() {
    testClock_ = false;
    Reset();
}

void Time::AdvanceRealTime(double seconds) {
    if (testClock_ && std::isfinite(seconds) && seconds > 0.0) testReal_ += seconds;
}

void Time::Reset() {
    time_ = 0.0;
    unscaledTime_ = 0.0;
    pacedTime_ = 0.0;
    deltaTime_ = 0.0f;
    unscaledDeltaTime_ = 0.0f;
    timeScale_ = 1.0f;
    fixedDeltaTime_ = 0.02f;
    maximumDeltaTime_ = 1.0f / 3.0f;
    frameCount_ = 0;
    Debug::SetFrame(0);
    // The clock origins and lastFrameReal_ restart together: with only lastFrameReal_ at 0, the
    // next frame would span all the time since the old origin.
    testReal_ = 0.0;
    gStart = Clock::now();
    lastFrameReal_ = 0.0;
}

void Time::BeginFrame() {
    if (testClock_) testReal_ += testFrameTime_;
    double now = realtimeSinceStartupAsDouble();
    double real = std::max(0.0, now - lastFrameReal_);
    lastFrameReal_ = now;
    unscaledTime_ = now;
    unscaledDeltaTime_ = static_cast<float>(real);
    // With the default cap, a 2 second stall at timeScale 0.5 gives unscaledDeltaTime 2, adds 1/3
    // to the paced time and yields a deltaTime of 1/6.
    const double capped = std::min(real, static_cast<double>(maximumDeltaTime_));
    pacedTime_ += capped;
    double scaled = capped * timeScale_;
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
    ++frameCount_;
    Debug::SetFrame(frameCount_);
}

}  // namespace engine
