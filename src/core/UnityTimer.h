#pragma once
// A one-shot delay run as a coroutine on a behaviour the caller names.
#include "core/Callback.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"

namespace game {

class UnityTimer {
public:
    // Calls `action` after `seconds` of game time, on a coroutine of `obj`: it stops without
    // calling when obj's object is deactivated or destroyed first. A null obj does nothing.
    static void Start(engine::Behaviour* obj, float seconds, Callback<> action);
    // The coroutine itself.
    static engine::Coroutine Delay(float seconds, Callback<> action);
};

}  // namespace game
