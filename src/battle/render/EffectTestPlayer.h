#pragma once
// EffectTestPlayer: replays an effect prefab while authoring it. On each release of the
// primary mouse button every effect-kit animation below it (inactive ones too) starts over,
// every particle system is stopped, cleared, rewound and played, and every clip state of every
// animation is rewound and played. An effect with a duplicator below it cannot be replayed
// (logged "NcDuplicator cannot be replayed.").
#include "platform/engine/Behaviour.h"

namespace game {

class EffectTestPlayer : public engine::Behaviour {
public:
    void Update() override;
    // The replay itself (what the button release runs).
    void Replay();
};

}  // namespace game
