/*
 * Runs the clock the kit's animations share, adding each frame's game time.
 */
#include "platform/kits/NcEffectAniBehaviour.h"

#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"

namespace kits {

void NcEffectAniBehaviour::ResetAnimation() {
    time_ = 0.0f;
    ++resetCount_;
}

void NcEffectAniBehaviour::Update() {
    time_ += engine::Time::deltaTime();
}

void NcEffectAniBehaviour::Deserialize(const engine::Properties& p) {
    // Without the key, the current enabled state stays.
    if (p.Has("enabled")) set_enabled(p.GetBool("enabled", true));
}

}  // namespace kits
