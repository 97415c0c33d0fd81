#pragma once
// FrameMeshAnimationCulling: sits on a renderer's object (of a hero model, or of a baked player)
// and tells whether that renderer is seen, so the HUD can skip HP bars of armies off screen and
// baked players skip mesh work while unseen. It follows the engine's visibility events of the
// object's renderer: added to an object whose renderer is already seen it starts seen, else
// unseen until the renderer's next OnBecameVisible.
#include "platform/engine/Behaviour.h"

namespace game {

class FrameMeshAnimationCulling : public engine::Behaviour {
public:
    bool get_isVisible() const { return isVisible_; }
    void Awake() override;
    void OnBecameVisible() override { isVisible_ = true; }
    void OnBecameInvisible() override { isVisible_ = false; }

private:
    bool isVisible_ = false;
};

}  // namespace game
