/*
 * Start launches Delay on the given behaviour; Delay suspends for the wait, then runs the moved-in
 * callback once.
 */
#include "core/UnityTimer.h"

namespace game {

void UnityTimer::Start(engine::Behaviour* obj, float seconds, Callback<> action) {
    if (!obj) return;
    obj->StartCoroutine(Delay(seconds, std::move(action)));
}

engine::Coroutine UnityTimer::Delay(float seconds, Callback<> action) {
    co_await engine::WaitForSeconds(seconds);
    action();
}

}  // namespace game
