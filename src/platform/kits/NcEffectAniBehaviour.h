#pragma once
// NcEffectAniBehaviour: what the effect kit's animation components share. Headless they draw
// nothing; each keeps its running time (game time while enabled and active) so that what the
// game does to them can be read back: `ResetAnimation` starts the animation over (time 0) and
// counts the restarts, so screens that restart every animation under an effect can do it
// through this one type.
//
// Prefab properties (every kind): "enabled".
#include "platform/engine/Behaviour.h"

namespace kits {

class NcEffectAniBehaviour : public engine::Behaviour {
public:
    virtual void ResetAnimation();
    float animationTime() const { return time_; }
    int resetCount() const { return resetCount_; }

    void Update() override;
    void Deserialize(const engine::Properties& properties) override;

private:
    float time_ = 0.0f;
    int resetCount_ = 0;
};

}  // namespace kits
