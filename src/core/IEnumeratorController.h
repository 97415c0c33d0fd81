#pragma once
// Lends plain classes a behaviour to run on: delayed callbacks (game time) and one repeating
// count-down in real time.
//
// The controller lives on its own object "FlashController", made on first use and not kept across
// scene changes: a scene change destroys it with every pending callback, and the next use makes a
// new one. Main thread only.
#include <any>
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace game {

class IEnumeratorController : public engine::Behaviour {
public:
    using UpdateIEnumerator = engine::Delegate<void()>;
    using UpdateIEnumeratorForGO = engine::Delegate<void(const std::any& go)>;
    using UpdateHandler = engine::Delegate<void(int32_t times)>;

    // The controller, made (object "FlashController") when there is none or it was destroyed.
    static engine::Ref<IEnumeratorController> Instance();

    // Calls `flash` once after `delaTime` seconds of game time.
    static void IEnumeratorDelegate(float delaTime, UpdateIEnumerator flash);
    // Calls `flash(go)` once after `delaTime` seconds of game time.
    static void IEnumeratorDelegate(float delaTime, UpdateIEnumeratorForGO flash, std::any go);
    // The guarded delayed call, one at a time: only while isFinishTip is true it stores `obj` as
    // the sender, starts the delayed call and clears isFinishTip; otherwise it does nothing.
    // ShowTipDelay ends the guarded period (and so does the controller's death).
    static void IEnumeratorDelegate(engine::Ref<engine::GameObject> obj, float delaTime,
                                    UpdateIEnumerator flash);
    // Starts the repeating count-down: every `delaTime` seconds of real time (also at time scale 0)
    // calls handler with the calls left (3 gives 2, 1, 0). Replaces a running count-down.
    static void IEnumeratorDelegate(float delaTime, int32_t times, UpdateHandler handler);

    void PlayIEnumerator(float delaTime, UpdateIEnumerator flash);
    void PlayIEnumerator(float delaTime, UpdateIEnumeratorForGO flash, std::any go);
    void play2(float delaTime, int32_t times, UpdateHandler handler);

    // Ends a guarded period: after `time` seconds of game time destroys `tip` (when it exists),
    // clears the sender and sets isFinishTip. Started on the controller by whoever shows the tip.
    engine::Coroutine ShowTipDelay(float time, engine::Ref<engine::GameObject> obj);

    void Update() override;
    // A guarded period whose clean-up dies with the controller would otherwise block every later
    // guarded call: it ends here.
    void OnDestroy() override;

    static engine::Ref<engine::GameObject> sender;
    static bool isFinishTip;
    engine::Ref<engine::GameObject> tip;  // the tip the guarded period's clean-up destroys

private:
    engine::Coroutine FlashButtonPlay(float delaTime, UpdateIEnumerator flash);
    engine::Coroutine FlashButtonPlay(float delaTime, UpdateIEnumeratorForGO flash, std::any go);

    static engine::Ref<IEnumeratorController> instance;

    float m_delaTime = 0.0f;
    int32_t m_times = 0;
    bool isTimerRunning = false;
    float currentTime = 0.0f;
    float timeElapsed = 0.0f;
    float lastTime = 0.0f;
    UpdateHandler updateHandler;
    bool guardedPeriod = false;  // a guarded call started here and its period has not ended
};

}  // namespace game
