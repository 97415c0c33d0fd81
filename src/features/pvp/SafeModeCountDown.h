#pragma once
// The safe-mode count-down the snatch screen and SnatchManager both run: whole seconds left,
// taken from a reply's milliseconds, counted down once a second of unscaled time while it
// runs. It runs only with at least 1000 ms left.
#include <cstdint>

namespace game {

struct SafeModeCountDown {
    static constexpr int64_t kMinRunningMillis = 1000;

    int64_t secondsLeft = 0;
    bool running = false;

    // Keeps the time left in whole seconds; runs when at least 1000 ms are left, stops otherwise.
    void Set(int64_t millisLeft) {
        secondsLeft = millisLeft / 1000;
        running = millisLeft >= kMinRunningMillis;
        carry_ = 0;
    }
    void Stop() { running = false; }
    // One frame of `seconds`; stops at 0.
    void Tick(float seconds) {
        if (!running) return;
        carry_ += seconds;
        while (carry_ >= 1.0f && secondsLeft > 0) {
            carry_ -= 1.0f;
            --secondsLeft;
        }
        if (secondsLeft <= 0) running = false;
    }

private:
    float carry_ = 0;
};

}  // namespace game
