#pragma once
// FrameMeshAnimationCulling: sits on a renderer's object (of a hero model, or of a baked player)
// and tells whether that renderer is seen, so the HUD can skip HP bars of armies off screen and
// baked players skip mesh work while unseen. Seen here means the
// renderer on the same object is active and enabled (the headless engine draws what is on);
// an object without a renderer is never seen.
#include "platform/engine/Behaviour.h"

namespace game {

class FrameMeshAnimationCulling : public engine::Behaviour {
public:
    bool get_isVisible() const;
};

}  // namespace game
