#pragma once
// UITweener: the base of the toolkit's tweens. A tween moves a factor from 0 to 1 over
// `duration` seconds after `delay`, shapes it by `method` (or a curve), and hands it to the
// concrete tween (position, rotation, scale, alpha, colour, width, height) in OnUpdate.
//
// Styles: Once stops at the end (switching the component off) and runs its finish callbacks
// once: the onFinished list, then `callWhenFinished` on `eventReceiver` (by message name),
// with `UITweener::current` set. Loop starts over; PingPong turns around at each end.
// Time: real time by default (`ignoreTimeScale`), so UI tweens run while the game is paused;
// with ignoreTimeScale false they follow game time and its time scale. A tween ends in the
// frame in which its time is reached.
//
// Prefab properties (every tween): "method" ("Linear", "EaseIn", "EaseOut", "EaseInOut",
// "BounceIn", "BounceOut"), "style" ("Once", "Loop", "PingPong"), "duration", "delay",
// "ignoreTimeScale", "steeperCurves", "tweenGroup", "eventReceiver" (reference),
// "callWhenFinished", "enabled"; and "from", "to" of the concrete tween.
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/EventDelegate.h"

namespace widgets {

class UITweener : public engine::Behaviour {
public:
    enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

    static UITweener* current;  // the tween whose finish callbacks are running

    Method method = Method::Linear;
    Style style = Style::Once;
    std::function<float(float)> animationCurve;  // optional shaping after `method`
    bool ignoreTimeScale = true;
    float delay = 0.0f;
    float duration = 1.0f;
    bool steeperCurves = false;
    int tweenGroup = 0;
    EventDelegateList onFinished;
    engine::Ref<engine::GameObject> eventReceiver;
    std::string callWhenFinished;

    // ---- playing ----
    float amountPerDelta();
    float tweenFactor() const { return mFactor; }
    void set_tweenFactor(float f) { mFactor = engine::Mathf::Clamp01(f); }
    Direction direction() { return amountPerDelta() < 0.0f ? Direction::Reverse : Direction::Forward; }
    // Plays toward the end (forward) or the start, from where it is now; switches it on.
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Reverses the direction of play.
    void Toggle();
    // Back to the start of the current direction, sampled there.
    void ResetToBeginning();
    // Applies a factor now (shaped by method and curve).
    void Sample(float factor, bool isFinished);
    // Takes the object's current value as the start / end.
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // ---- finish callbacks ----
    void SetOnFinished(EventDelegate::Callback cb) { EventDelegate::Set(onFinished, std::move(cb)); }
    void AddOnFinished(EventDelegate::Callback cb) { EventDelegate::Add(onFinished, std::move(cb)); }
    void RemoveOnFinished(const EventDelegate::Callback& cb) { EventDelegate::Remove(onFinished, cb); }

    // The tween of type T on the object (added when missing) reset to a fresh start:
    // duration set, factor 0, forward, style Once, no curve, no receiver; switched on.
    // The onFinished list is kept (use SetOnFinished to replace it).
    template <class T>
    static T* Begin(engine::GameObject* go, float duration);

    void Update() override;
    void OnCloned(const engine::CloneContext& context) override;
    void Deserialize(const engine::Properties& properties) override;

protected:
    // The concrete tween applies the shaped factor.
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    void Restart(float newDuration);

    bool mStarted = false;
    float mStartTime = 0.0f;
    float mDuration = 0.0f;
    float mAmountPerDelta = 1000.0f;
    float mFactor = 0.0f;
};

template <class T>
T* UITweener::Begin(engine::GameObject* go, float duration) {
    if (go == nullptr) return nullptr;
    T* comp = nullptr;
    for (T* t : go->GetComponents<T>()) {
        if (t->tweenGroup == 0) {
            comp = t;
            break;
        }
    }
    if (comp == nullptr) comp = go->AddComponent<T>();
    if (comp == nullptr) return nullptr;  // an object being destroyed takes no new tween
    comp->Restart(duration);
    return comp;
}

}  // namespace widgets
