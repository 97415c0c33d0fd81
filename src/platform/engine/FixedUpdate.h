#pragma once
// FixedBehaviour: a behaviour with the engine's fixed-rate update.
//
// FixedUpdate runs at the fixed rate of game time (Time::fixedDeltaTime, 0.02 s: 50 a second):
// in each frame, after the Start pass and before the Updates, once for every whole fixed step
// the frame's game time covered (the remainder carries to the next frame; a time scale of 0
// gives none). Only behaviours enabled and active in the hierarchy, and not pending
// destruction, are called. Main thread only.
#include "platform/engine/Behaviour.h"

namespace engine {

class FixedBehaviour : public Behaviour {
public:
    ~FixedBehaviour() override;
    virtual void FixedUpdate() {}

protected:
    FixedBehaviour();
    FixedBehaviour& operator=(const FixedBehaviour& other) {
        Behaviour::operator=(other);
        return *this;
    }
};

namespace detail {
// The frame's fixed steps (the Runtime calls it); ResetFixedSteps forgets the remainder.
void RunFixedSteps();
void ResetFixedSteps();
}  // namespace detail

}  // namespace engine
