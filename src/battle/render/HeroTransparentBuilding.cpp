#include "battle/render/HeroTransparentBuilding.h"

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeroTransparentBuilding);

void HeroTransparentBuilding::Start() {
    if (engine::Camera* main = engine::Camera::main()) cameraTransform = main->transform();
    thisTransform = transform();
    layer = engine::LayerMask::NameToLayer("Building");
}

}  // namespace game
