#pragma once
// The safe-mode count-down the snatch screen and SnatchManager both run: whole seconds left,
// taken from a reply's milliseconds (truncated), counted down once a second of unscaled time
// while it runs. Every reply restarts the one count (never a second one beside it), and the
// first step is taken at once, so 3600 s read 3599 right after the reply. It runs only with
// at least 1000 ms left; the step that finds no second left stops it.
#include <cstdint>

namespace game {

struct SafeModeCountDown {
    static constexpr int64_t kMinRunningMillis = 1000;

    int64_t secondsLeft = 0;
    bool running = false;

    // Restarts from a reply: the seconds kept, and with at least 1000 ms the first step at once.
    void Set(int64_t millisLeft) {
        secondsLeft = millisLeft / 1000;
        running = millisLeft >= kMinRunningMillis;
        carry_ = 0;
        if (running) Step();
    }
    // Starts from whole seconds (the screen copying the manager), the first step at once.
    void StartSeconds(int64_t seconds) {
        secondsLeft = seconds;
        running = seconds != 0;
        carry_ = 0;
        if (running) Step();
    }
    void Stop() { running = false; }
    // One step: a second less while one is left, else the count stops. False once stopped.
    bool Step() {
        if (!running) return false;
        if (secondsLeft >= 1) {
            --secondsLeft;
            return true;
        }
        running = false;
        return false;
    }
    // One frame of `seconds`: the steps due; the number of steps taken.
    int Tick(float seconds) {
        if (!running) return 0;
        carry_ += seconds;
        int steps = 0;
        while (running && carry_ >= 1.0f) {
            carry_ -= 1.0f;
            Step();
            ++steps;
        }
        return steps;
    }

private:
    float carry_ = 0;
};

}  // namespace game
