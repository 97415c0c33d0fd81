/*
 * Turns static calls into work on one shared behaviour: delayed callbacks run on it as coroutines,
 * while the repeating count-down is a set of fields that Update polls. The static entry points
 * fetch the controller through Instance and hand the callback on. The guard state is split: sender
 * and isFinishTip are static and outlive a controller, while guardedPeriod belongs to the
 * controller that took the guarded call.
 */
#include "core/IEnumeratorController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(IEnumeratorController);

engine::Ref<IEnumeratorController> IEnumeratorController::instance;
engine::Ref<engine::GameObject> IEnumeratorController::sender;
bool IEnumeratorController::isFinishTip = true;

engine::Ref<IEnumeratorController> IEnumeratorController::Instance() {
    if (!instance) {
        engine::GameObject* go = engine::GameObject::Create("FlashController");
        instance = go->AddComponent<IEnumeratorController>();
    }
    return instance;
}

void IEnumeratorController::IEnumeratorDelegate(float delaTime, UpdateIEnumerator flash) {
    Instance()->PlayIEnumerator(delaTime, std::move(flash));
}

void IEnumeratorController::IEnumeratorDelegate(float delaTime, UpdateIEnumeratorForGO flash, std::any go) {
    Instance()->PlayIEnumerator(delaTime, std::move(flash), std::move(go));
}

void IEnumeratorController::IEnumeratorDelegate(engine::Ref<engine::GameObject> obj, float delaTime,
                                                UpdateIEnumerator flash) {
    if (!isFinishTip) return;
    sender = obj;
    engine::Ref<IEnumeratorController> controller = Instance();
    controller->PlayIEnumerator(delaTime, std::move(flash));
    // Marked on the same controller that runs the coroutine, so its OnDestroy knows the static
    // guard is its own to release.
    controller->guardedPeriod = true;
    isFinishTip = false;
}

void IEnumeratorController::IEnumeratorDelegate(float delaTime, int32_t times, UpdateHandler handler) {
    Instance()->play2(delaTime, times, std::move(handler));
}

void IEnumeratorController::PlayIEnumerator(float delaTime, UpdateIEnumerator flash) {
    StartCoroutine(FlashButtonPlay(delaTime, std::move(flash)));
}

void IEnumeratorController::PlayIEnumerator(float delaTime, UpdateIEnumeratorForGO flash, std::any go) {
    StartCoroutine(FlashButtonPlay(delaTime, std::move(flash), std::move(go)));
}

void IEnumeratorController::play2(float delaTime, int32_t times, UpdateHandler handler) {
    updateHandler = std::move(handler);
    isTimerRunning = true;
    currentTime = 0.0f;
    m_delaTime = delaTime;
    m_times = times;
    // Without this a new controller, whose lastTime is 0, would count all the time since start-up
    // as elapsed in its first Update.
    lastTime = engine::Time::realtimeSinceStartup();
}

// The delegate is taken by value so that the coroutine frame owns it through the wait, after the
// caller has returned.
engine::Coroutine IEnumeratorController::FlashButtonPlay(float delaTime, UpdateIEnumerator flash) {
    co_await engine::WaitForSeconds(delaTime);
    flash();
}

engine::Coroutine IEnumeratorController::FlashButtonPlay(float delaTime, UpdateIEnumeratorForGO flash,
                                                         std::any go) {
    co_await engine::WaitForSeconds(delaTime);
    flash(go);
}

engine::Coroutine IEnumeratorController::ShowTipDelay(float time, engine::Ref<engine::GameObject> /*obj*/) {
    co_await engine::WaitForSeconds(time);
    // Read after the wait, so a tip assigned in the meantime is the one destroyed.
    if (tip) engine::Destroy(tip.get());
    sender = nullptr;
    isFinishTip = true;
    guardedPeriod = false;
}

void IEnumeratorController::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    timeElapsed = now - lastTime;
    if (isTimerRunning) {
        currentTime += timeElapsed;
        // At most one call per Update, and time beyond the period is dropped: with a period of 1
        // s, a 2.5 s frame gives one call, not two. A start count of 0 still calls the handler
        // once, with -1.
        if (currentTime > m_delaTime) {
            --m_times;
            if (updateHandler) updateHandler(m_times);
            currentTime = 0.0f;
            if (m_times <= 0) isTimerRunning = false;
        }
    }
    lastTime = now;
}

void IEnumeratorController::OnDestroy() {
    if (!guardedPeriod) return;
    sender = nullptr;
    isFinishTip = true;
}

}  // namespace game
