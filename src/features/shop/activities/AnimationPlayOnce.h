#pragma once
// AnimationPlayOnce: plays one action clip, picked at random from the hero's UiHeroScale
// "ClipStr", on the hero model it sits on, and returns the model to its standing clip after the
// clip's length. A tap while a clip plays is ignored. Main thread only.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class AnimationPlayOnce : public engine::Behaviour {
public:
    // A hero without a UiHeroScale row, or without clips in it, plays nothing (logged).
    void PlayOnce(int32_t heroNo);
    void Revert();

    bool isPlaying = false;
    int32_t m_heroNo = 0;
};

}  // namespace game
