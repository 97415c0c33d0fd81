#include "battle/render/ShadowLight.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShadowLight);

namespace {
ShadowLight* gShadowLight = nullptr;
}

ShadowLight* ShadowLight::instance() { return gShadowLight; }

void ShadowLight::Awake() { gShadowLight = this; }

void ShadowLight::OnDestroy() {
    // Also while quitting: the instance is a plain pointer and must never outlive its object.
    if (gShadowLight == this) gShadowLight = nullptr;
}

void ShadowLight::Deserialize(const engine::Properties& p) { isWorking = p.GetBool("isWorking", isWorking); }

}  // namespace game
