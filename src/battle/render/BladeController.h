#pragma once
// The weapon trail of a hero's strike.
//
//   BladeController      on the weapon object: Start registers `parameter.weaponTrail` with the
//                        kit's animation controller on the model's root, clears it and sets its
//                        times (trail time 2.1, tween target 0, tween speed 1). Each PlayBlade
//                        clears the trail, then after `startDelayTime` game seconds starts it
//                        and after `stopDelayTime` more clears it, and plays the strike state
//                        `animClipName` through the controller ("enter" is logged when the model
//                        has no such state; the trail cycle runs all the same). Strikes that
//                        overlap run their cycles side by side: an earlier strike's clear can end
//                        a later strike's trail early.
//   BladeControllerView  the entry the model's data calls by name: PlayBladeAgent forwards to the
//                        BladeController of its object.
//   WeaponTrailAttach    a marker without behaviour.
//
// Prefab properties: BladeController "weaponTrail" (reference to the WeaponTrail), "timeToTweenTo",
// "fadeInTime", "startDelayTime", "stopDelayTime", "animClipName".
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"

namespace engine {
class Animation;
}
namespace kits {
class WeaponTrail;
class AnimationController;
}  // namespace kits

namespace game {

struct Property {
    engine::Ref<kits::WeaponTrail> weaponTrail;
    float timeToTweenTo = 0.0f;
    float fadeInTime = 0.0f;
    float startDelayTime = 0.0f;  // seconds from the strike to the trail's start
    float stopDelayTime = 0.0f;   // seconds from the trail's start to its clearing
    std::string animClipName;
};

class BladeController : public engine::Behaviour {
public:
    static constexpr float kTrailTime = 2.1f;

    Property parameter;
    engine::Ref<kits::AnimationController> animationController;
    engine::Ref<engine::Animation> modelAnim;

    void PlayBlade();
    void ClossWeaponTrail();

    void Start() override;
    void Deserialize(const engine::Properties& properties) override;

private:
    engine::Coroutine _PlayWeaponTrail();
    engine::Coroutine _ClossWeaponTrail();
};

class BladeControllerView : public engine::Behaviour {
public:
    BladeControllerView();
    engine::Ref<BladeController> bladController;
    BladeController* BladController() const { return bladController.get(); }

    void PlayBladeAgent();
    void Awake() override;

private:
    void OnPlayBladeMessage(const std::string&) { PlayBladeAgent(); }
};

class WeaponTrailAttach : public engine::Behaviour {};

}  // namespace game
