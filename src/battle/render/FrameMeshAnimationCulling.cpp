/*
 * Seeds the visibility flag from the renderer's present state, since the visibility events only
 * bring later changes.
 */
#include "battle/render/FrameMeshAnimationCulling.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"

namespace game {

void FrameMeshAnimationCulling::Awake() {
    const engine::Renderer* renderer = gameObject() ? gameObject()->GetComponent<engine::Renderer>() : nullptr;
    isVisible_ = renderer && renderer->isVisible();
}

}  // namespace game
