/*
 * Moves a factor by a signed rate each frame, bends it through an easing formula and hands the
 * result to the concrete tween's OnUpdate. The sign of mAmountPerDelta is the direction of play
 * and its size is the change per second, so turning around means flipping the sign. Update drives
 * it all: it waits out the delay, steps the factor, applies the style and samples. A finishing
 * Once run samples its exact end and switches off before the callbacks run, so a callback can
 * start the tween again.
 */
#include "platform/widgets/UITweener.h"

#include <cmath>

#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"

namespace widgets {

UITweener* UITweener::current = nullptr;

namespace {
// Four parabolas that meet close to 1 at their joints. For example, 0.5 falls in the second: 0.5 -
// 0.545454 is about -0.0455, whose square times 7.5625 plus 0.75 gives about 0.766.
float BounceLogic(float val) {
    if (val < 0.363636f) return 7.5685f * val * val;
    if (val < 0.727272f) {
        val -= 0.545454f;
        return 7.5625f * val * val + 0.75f;
    }
    if (val < 0.90909f) {
        val -= 0.818181f;
        return 7.5625f * val * val + 0.9375f;
    }
    val -= 0.9545454f;
    return 7.5625f * val * val + 0.984375f;
}
}  // namespace

void UITweener::Restart(float newDuration) {
    mStarted = false;
    duration = newDuration;
    mFactor = 0.0f;
    // Runs after duration is set, so the rate fits the new duration, and drops the minus sign of
    // an earlier reverse run.
    mAmountPerDelta = std::fabs(amountPerDelta());
    style = Style::Once;
    animationCurve = nullptr;
    eventReceiver.reset();
    callWhenFinished.clear();
    set_enabled(true);
}

float UITweener::amountPerDelta() {
    // mDuration is the duration the rate was computed for, so a plain write to duration takes
    // effect at the next call. The direction is kept: 0.5 seconds in reverse gives -2. A duration
    // of zero or less gives 1000, which covers the range in a millisecond.
    if (mDuration != duration) {
        mDuration = duration;
        float mag = std::fabs(duration > 0.0f ? 1.0f / duration : 1000.0f);
        mAmountPerDelta = mAmountPerDelta < 0.0f ? -mag : mag;
    }
    return mAmountPerDelta;
}

void UITweener::Play(bool forward) {
    mAmountPerDelta = std::fabs(amountPerDelta());
    if (!forward) mAmountPerDelta = -mAmountPerDelta;
    set_enabled(true);
}

void UITweener::Toggle() {
    // At factor 0 there is nothing to play back, so the tween goes forward whatever its sign was.
    if (mFactor > 0.0f) mAmountPerDelta = -amountPerDelta();
    else mAmountPerDelta = std::fabs(amountPerDelta());
    set_enabled(true);
}

void UITweener::ResetToBeginning() {
    mStarted = false;
    // A reversed tween begins at 1. The component is not switched on here.
    mFactor = amountPerDelta() < 0.0f ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

void UITweener::Sample(float factor, bool isFinished) {
    constexpr float pi = 3.14159265f;
    float val = engine::Mathf::Clamp01(factor);
    switch (method) {
        case Method::EaseIn:
            val = 1.0f - std::sin(0.5f * pi * (1.0f - val));
            if (steeperCurves) val *= val;
            break;
        case Method::EaseOut:
            val = std::sin(0.5f * pi * val);
            if (steeperCurves) {
                val = 1.0f - val;
                val = 1.0f - val * val;
            }
            break;
        case Method::EaseInOut: {
            const float pi2 = pi * 2.0f;
            val = val - std::sin(val * pi2) / pi2;
            // Pushes the curve toward its nearer end, alike on both halves: an eased 0.25 becomes
            // 0.125 and 0.75 becomes 0.875.
            if (steeperCurves) {
                val = val * 2.0f - 1.0f;
                float sign = val < 0.0f ? -1.0f : 1.0f;
                val = 1.0f - std::fabs(val);
                val = 1.0f - val * val;
                val = sign * val * 0.5f + 0.5f;
            }
            break;
        }
        case Method::BounceIn: val = BounceLogic(val); break;
        case Method::BounceOut: val = 1.0f - BounceLogic(1.0f - val); break;
        case Method::Linear: break;
    }
    OnUpdate(animationCurve ? animationCurve(val) : val, isFinished);
}

void UITweener::Update() {
    const float delta = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    const float time = ignoreTimeScale ? engine::Time::unscaledTime() : engine::Time::time();
    // The delay counts from the first Update, not from the call to Play. Play and Toggle leave
    // mStarted alone, so a replay does not begin the delay again.
    if (!mStarted) {
        mStarted = true;
        mStartTime = time + delay;
    }
    if (time + 1e-4f < mStartTime) return;  // frame times do not add up exactly
    mFactor += amountPerDelta() * delta;
    // Float steps add up to a hair under 1 in the frame the duration is reached.
    constexpr float eps = 1e-4f;
    if (style == Style::Loop) {
        if (mFactor > 1.0f) mFactor -= std::floor(mFactor);
    } else if (style == Style::PingPong) {
        if (mFactor > 1.0f) {
            // Reflects the overshoot instead of losing it: 1.2 becomes 0.8, and below zero -0.2
            // becomes 0.2.
            mFactor = 1.0f - (mFactor - std::floor(mFactor));
            mAmountPerDelta = -mAmountPerDelta;
        } else if (mFactor < 0.0f) {
            mFactor = -mFactor;
            mFactor -= std::floor(mFactor);
            mAmountPerDelta = -mAmountPerDelta;
        }
    }
    // A factor near 0 ends the run just in reverse; otherwise a forward tween would finish on its
    // first small step.
    if (style == Style::Once && (duration == 0.0f || mFactor > 1.0f - eps || (mFactor < eps && mAmountPerDelta < 0.0f))) {
        mFactor = mFactor > 0.5f ? 1.0f : 0.0f;
        Sample(mFactor, true);
        set_enabled(false);
        if (current == nullptr) {
            CurrentScope scope(current, this);
            // Callbacks added while finishing belong to the next run.
            EventDelegateList finishing;
            finishing.swap(onFinished);
            EventDelegate::Execute(finishing);
            // The entries that just ran go back ahead of those added meanwhile, which keeps them
            // for the next finish.
            for (const EventDelegate& d : onFinished) finishing.push_back(d);
            onFinished.swap(finishing);
            if (engine::GameObject* r = eventReceiver.get(); r != nullptr && !callWhenFinished.empty())
                r->SendMessage(callWhenFinished);
        }
    } else {
        Sample(mFactor, false);
    }
}

void UITweener::OnCloned(const engine::CloneContext& context) {
    eventReceiver = context.Map(eventReceiver);
    for (EventDelegate& d : onFinished) d.target = context.Map(d.target);
}

void UITweener::Deserialize(const engine::Properties& p) {
    if (p.Has("method")) {
        // The index is cast to Method, so the order must match the enum's numbers. An unknown name
        // leaves method as it was.
        static constexpr std::string_view names[] = {"Linear", "EaseIn", "EaseOut", "EaseInOut", "BounceIn", "BounceOut"};
        std::string s = p.GetString("method");
        for (int i = 0; i < 6; ++i)
            if (names[i] == s) method = static_cast<Method>(i);
    }
    if (p.Has("style")) {
        std::string s = p.GetString("style");
        if (s == "Once") style = Style::Once;
        else if (s == "Loop") style = Style::Loop;
        else if (s == "PingPong") style = Style::PingPong;
    }
    duration = p.GetFloat("duration", duration);
    delay = p.GetFloat("delay", delay);
    ignoreTimeScale = p.GetBool("ignoreTimeScale", ignoreTimeScale);
    steeperCurves = p.GetBool("steeperCurves", steeperCurves);
    tweenGroup = p.GetInt("tweenGroup", tweenGroup);
    if (p.Has("eventReceiver")) eventReceiver = p.GetGameObject("eventReceiver");
    callWhenFinished = p.GetString("callWhenFinished", callWhenFinished);
    if (p.Has("enabled")) set_enabled(p.GetBool("enabled", true));
}

}  // namespace widgets
