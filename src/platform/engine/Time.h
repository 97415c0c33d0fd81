#pragma once
// Time: the frame clock. Read anywhere on the main thread; advanced only by the Runtime at the
// start of each frame.
//
// Game time (time, deltaTime) is real frame time multiplied by timeScale, with deltaTime capped
// at maximumDeltaTime so that a long stall does not jump the game. Unscaled values are real
// frame time. realtimeSinceStartup is the clock itself and also moves between frames. The paced
// time counts each frame's real length up to maximumDeltaTime, whatever timeScale, paused or
// not: on a starved machine it does not run ahead of what the game has shown (the waits for a
// screen to settle read it).
//
// The clock is either the machine's steady clock or a test clock: with SetTestClock(frameTime)
// every frame lasts exactly frameTime of real time, and real time can be pushed forward on its
// own with AdvanceRealTime (game time follows only through frames, and only with timeScale > 0).
namespace engine {

class Time {
public:
    static float time() { return static_cast<float>(time_); }                // game seconds at frame start
    static double timeAsDouble() { return time_; }
    static float deltaTime() { return deltaTime_; }                          // scaled, capped
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }  // real seconds at frame start
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float timeScale() { return timeScale_; }
    // Negative or non-finite scales are refused (logged) and leave the scale unchanged.
    static void set_timeScale(float scale);
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void set_fixedDeltaTime(float seconds);
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static void set_maximumDeltaTime(float seconds);
    static float realtimeSinceStartup();                                     // now, also between frames
    static double realtimeSinceStartupAsDouble();
    static int frameCount() { return frameCount_; }                          // frames begun so far
    static double pacedTimeAsDouble() { return pacedTime_; }                  // see above

    // ---- clock control (Runtime, the executable, the test world) ----
    // Every frame lasts exactly frameTime seconds of real time; real time starts at 0.
    static void SetTestClock(float frameTime);
    // Back to the machine clock (the default).
    static void SetRealClock();
    static bool IsTestClock() { return testClock_; }
    static float TestFrameTime() { return testFrameTime_; }
    // Test clock only: moves real time forward without a frame (the next frame's unscaled delta
    // includes it). Ignored with the real clock.
    static void AdvanceRealTime(double seconds);
    // Zeroes every value and restores the defaults (scale 1, fixed step 0.02); keeps the clock kind.
    static void Reset();
    // Called by the Runtime once at the start of every frame.
    static void BeginFrame();

private:
    static double time_;
    static double unscaledTime_;
    static double pacedTime_;
    static float deltaTime_;
    static float unscaledDeltaTime_;
    static float timeScale_;
    static float fixedDeltaTime_;
    static float maximumDeltaTime_;
    static int frameCount_;
    static bool testClock_;
    static float testFrameTime_;
    static double testReal_;       // test clock: real seconds since reset
    static double lastFrameReal_;  // real time when the previous frame began
};

}  // namespace engine
