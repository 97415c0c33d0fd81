/*
 * Pushes a changed playback speed into the animation's states from Update, so frames without a
 * change leave the states alone.
 */
#include "battle/render/AnimationSpeed.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AnimationSpeed);

void AnimationSpeed::Update() {
    if (!thisAnimation) thisAnimation = gameObject()->GetComponent<engine::Animation>();
    if (engine::Mathf::Approximately(speed, lastSpeed)) return;
    lastSpeed = speed;
    if (!thisAnimation) return;
    // A state added to the animation later keeps its own speed until the next change.
    for (engine::AnimationState* state : thisAnimation->states()) state->set_speed(speed);
}

void AnimationSpeed::Deserialize(const engine::Properties& p) { speed = p.GetFloat("speed", speed); }

}  // namespace game
