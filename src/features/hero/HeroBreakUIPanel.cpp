#include "features/hero/HeroBreakUIPanel.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeroBreakUIPanel);

namespace {
engine::Ref<HeroBreakUIPanel> gInstance;
}

HeroBreakUIPanel* HeroBreakUIPanel::Intance() { return gInstance.get(); }

void HeroBreakUIPanel::Awake() { gInstance = this; }

void HeroBreakUIPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

}  // namespace game
