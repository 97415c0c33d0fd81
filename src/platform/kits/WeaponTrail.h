#pragma once
// The trail behind a weapon: `WeaponTrail` keeps the points its tip passed through with their
// ages, and `AnimationController` (on a model's root) plays an animation state on the model's
// legacy animation and samples the trails it knows every frame while that state plays.
//
// A trail gathers points only between StartTrail and ClearTrail. Each sample ages every point by
// the frame's game time, drops the points older than the trail time, moves the trail time
// toward its target by tweenSpeed seconds per second, raises the fade-in and adds the tip's
// current position (age 0). Headless nothing is drawn; the points and the opacity are what a
// renderer would draw.
//
// WeaponTrail prefab properties: "tip" (reference to the object whose position is sampled; the
// trail's own object when absent), "trailTime" (0), "timeToTweenTo" (0), "tweenSpeed" (0).
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Animation;
class AnimationState;
class Transform;
}  // namespace engine

namespace kits {

class WeaponTrail : public engine::Behaviour {
public:
    struct Point {
        engine::Vector3 position;
        float age = 0.0f;  // game seconds since it was sampled
    };
    engine::Ref<engine::Transform> tip;

    // Drops every point and stops gathering until the next StartTrail.
    void ClearTrail();
    void SetTime(float trailTime, float timeToTweenTo, float tweenSpeed);
    // Starts gathering; the trail time tweens toward timeToTweenTo; the opacity rises from 0 to 1
    // over fadeInTime (at once when 0 or less).
    void StartTrail(float timeToTweenTo, float fadeInTime);
    // One sample of deltaTime game seconds (what the animation controller calls).
    void Itterate(float deltaTime);

    const std::vector<Point>& points() const { return points_; }
    float trailTime() const { return trailTime_; }
    float timeToTweenTo() const { return timeToTweenTo_; }
    float tweenSpeed() const { return tweenSpeed_; }
    float opacity() const;
    bool emitting() const { return emitting_; }

    void Deserialize(const engine::Properties& properties) override;
    void OnCloned(const engine::CloneContext& context) override;

private:
    std::vector<Point> points_;
    float trailTime_ = 0.0f;
    float timeToTweenTo_ = 0.0f;
    float tweenSpeed_ = 0.0f;
    float fadeInTime_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool emitting_ = false;
};

class AnimationController : public engine::Behaviour {
public:
    void AddTrail(WeaponTrail* trail);  // a trail already known is not added twice
    // Plays the state on the legacy animation of this object (logged and ignored when the state
    // is null or not one of that animation's); its trails are sampled while it plays.
    void PlayAnimation(engine::AnimationState* state);
    const std::string& playing() const { return playing_; }
    size_t trailCount() const { return trails_.size(); }

    void LateUpdate() override;
    void OnCloned(const engine::CloneContext& context) override;

private:
    std::vector<engine::Ref<WeaponTrail>> trails_;
    engine::Ref<engine::Animation> animation_;
    std::string playing_;  // the state's name; the state itself may be removed with its clip
};

}  // namespace kits
