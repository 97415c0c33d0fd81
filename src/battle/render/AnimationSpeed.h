#pragma once
// AnimationSpeed: a playback-speed switch for every clip of a model's animation. Whenever
// `speed` changes (approximately, as the engine compares floats) it becomes the speed of every
// state of the animation component on the same object; other code reads `speed` to time a
// movement to a clip (the clip's length divided by it).
//
// Prefab properties: "speed".
#include "platform/engine/Animation.h"
#include "platform/engine/Behaviour.h"

namespace game {

class AnimationSpeed : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> thisAnimation;
    float speed = 1.0f;
    float lastSpeed = 0.0f;  // 0 until first applied

    void Update() override;
    void Deserialize(const engine::Properties& properties) override;
};

}  // namespace game
