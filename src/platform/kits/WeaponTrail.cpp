/*
 * Records where a weapon tip has been while an animation state plays. PlayAnimation remembers the
 * state by name, and LateUpdate then passes the frame's time to each known trail until that state
 * is no longer playing. A trail ages and trims its points on every sample but adds new ones only
 * while it is emitting, so both a playing state and a started trail are needed for points to
 * appear.
 */
#include "platform/kits/WeaponTrail.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Animation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace kits {

ENGINE_REGISTER_COMPONENT(WeaponTrail);
ENGINE_REGISTER_COMPONENT(AnimationController);

namespace {
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

// ---- the trail ------------------------------------------------------------------------------

void WeaponTrail::ClearTrail() {
    points_.clear();
    emitting_ = false;
}

// Negative, NaN and infinite inputs become 0, so the comparisons in Itterate work on finite,
// non-negative times. A speed of 0 freezes the trail time where it is.
void WeaponTrail::SetTime(float trailTime, float timeToTweenTo, float tweenSpeed) {
    trailTime_ = std::max(0.0f, Finite(trailTime, 0.0f));
    timeToTweenTo_ = std::max(0.0f, Finite(timeToTweenTo, 0.0f));
    tweenSpeed_ = std::max(0.0f, Finite(tweenSpeed, 0.0f));
}

// Points and the current trail time are kept, so a restart continues the existing trail; only the
// fade begins again from 0.
void WeaponTrail::StartTrail(float timeToTweenTo, float fadeInTime) {
    timeToTweenTo_ = std::max(0.0f, Finite(timeToTweenTo, 0.0f));
    fadeInTime_ = Finite(fadeInTime, 0.0f);
    fadeElapsed_ = 0.0f;
    emitting_ = true;
}

float WeaponTrail::opacity() const {
    if (!emitting_ && points_.empty()) return 0.0f;
    if (!(fadeInTime_ > 0.0f)) return 1.0f;
    return std::clamp(fadeElapsed_ / fadeInTime_, 0.0f, 1.0f);
}

void WeaponTrail::Itterate(float deltaTime) {
    // A negative or non-finite step counts as 0, so ages and the fade never run backwards.
    const float dt = std::isfinite(deltaTime) && deltaTime > 0.0f ? deltaTime : 0.0f;
    for (Point& p : points_) p.age += dt;
    // The trail time moves toward its target at tweenSpeed seconds per second.
    if (trailTime_ < timeToTweenTo_) trailTime_ = std::min(timeToTweenTo_, trailTime_ + tweenSpeed_ * dt);
    else if (trailTime_ > timeToTweenTo_) trailTime_ = std::max(timeToTweenTo_, trailTime_ - tweenSpeed_ * dt);
    // Trims against the trail time just moved: from 0.1 toward 0.5 at speed 2, a step of 0.05
    // makes the limit 0.2. Trimming comes before the new point is added, so with a trail time of 0
    // and a positive step only the newest point remains.
    std::erase_if(points_, [&](const Point& p) { return p.age > trailTime_; });
    // By now the trail time has moved, so it keeps approaching its target even while nothing is
    // gathered.
    if (!emitting_) return;
    fadeElapsed_ += dt;
    const engine::Transform* t = tip ? tip.get() : transform();
    if (t) points_.push_back(Point{t->position(), 0.0f});
}

void WeaponTrail::Deserialize(const engine::Properties& p) {
    if (p.Has("tip")) {
        engine::GameObject* go = p.GetGameObject("tip");
        tip = engine::Ref<engine::Transform>(go ? go->transform() : nullptr);
        if (!go) p.LogError("tip", "no such object; the trail samples its own object");
    }
    // Absent properties fall back to the current values, and going through SetTime gives loaded
    // numbers the same clean-up.
    SetTime(p.GetFloat("trailTime", trailTime_), p.GetFloat("timeToTweenTo", timeToTweenTo_), p.GetFloat("tweenSpeed", tweenSpeed_));
}

void WeaponTrail::OnCloned(const engine::CloneContext& context) { tip = context.Map(tip); }

// ---- the animation controller ---------------------------------------------------------------

void AnimationController::AddTrail(WeaponTrail* trail) {
    if (!trail) return;
    for (const auto& t : trails_)
        if (t.get() == trail) return;
    trails_.emplace_back(trail);
}

void AnimationController::PlayAnimation(engine::AnimationState* state) {
    engine::Animation* anim = GetComponent<engine::Animation>();
    // The lookup must return this very object, so a state of the same name from another animation
    // is refused. A refusal leaves the state played before, and its sampling, as they were.
    if (!state || !anim || anim->GetState(state->name()) != state) {
        engine::Debug::LogWarning("AnimationController on \"" + (gameObject() ? gameObject()->name() : std::string()) +
                                  "\": the state to play is not one of this object's animation");
        return;
    }
    animation_ = engine::Ref<engine::Animation>(anim);
    playing_ = state->name();
    anim->Play(playing_);
}

void AnimationController::LateUpdate() {
    if (playing_.empty()) return;
    engine::Animation* anim = animation_.get();
    if (!anim || !anim->IsPlaying(playing_)) {
        // Forgetting the name makes the stop final: if the same state is started again by other
        // means, sampling resumes only after another PlayAnimation.
        playing_.clear();
        return;
    }
    const float dt = engine::Time::deltaTime();
    std::erase_if(trails_, [](const engine::Ref<WeaponTrail>& t) { return !t; });
    for (size_t i = 0; i < trails_.size(); ++i)
        if (WeaponTrail* t = trails_[i].get()) t->Itterate(dt);
}

void AnimationController::OnCloned(const engine::CloneContext& context) {
    for (auto& t : trails_) t = context.Map(t);
    animation_ = context.Map(animation_);
}

}  // namespace kits
