#pragma once
// A repeating call that its owner advances by hand, once per frame with the frame's duration.
// The first Invoke calls the action at once; after that the action comes on the first Invoke that
// finds the count below zero: every `time` seconds plus up to one frame, overshoot not carried.
#include "platform/engine/Delegate.h"

namespace game {

class TimeInvoker {
public:
    using Action = engine::Delegate<void()>;

    TimeInvoker(Action action, float time) : action(std::move(action)), time(time) {}

    // Calls the action when the count has run below zero (also when it is not a number), then
    // takes deltaTime off the count. Without an action the count just keeps falling.
    void Invoke(float deltaTime) {
        if (!(count >= 0.0f) && action) {
            count = time;
            action();
        }
        count -= deltaTime;
    }

private:
    Action action;
    float time;
    float count = -1.0f;
};

}  // namespace game
