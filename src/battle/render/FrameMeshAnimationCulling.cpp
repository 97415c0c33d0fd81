#include "battle/render/FrameMeshAnimationCulling.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"

namespace game {

bool FrameMeshAnimationCulling::get_isVisible() const {
    engine::GameObject* go = gameObject();
    if (!go) return false;
    auto* renderer = go->GetComponent<engine::Renderer>();
    return renderer && renderer->isVisible();
}

}  // namespace game
