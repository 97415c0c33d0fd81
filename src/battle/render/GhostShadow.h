#pragma once
// GhostShadow: after-images of a boss model, left behind every `interval` seconds while the
// component is enabled, each fading over `shadowLifeCycle` seconds, for at most `lifeCycle`
// seconds. The army adds it disabled; the skills that show the after-images enable it.
// Holds the timing only: the headless engine draws no after-images.
#include "platform/engine/Behaviour.h"

namespace game {

class GhostShadow : public engine::Behaviour {
public:
    float interval = 0.1f;
    float shadowLifeCycle = 1.0f;
    float lifeCycle = 1.0f;
};

}  // namespace game
