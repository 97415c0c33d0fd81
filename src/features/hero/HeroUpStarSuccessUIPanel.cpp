#include "features/hero/HeroUpStarSuccessUIPanel.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeroUpStarSuccessUIPanel);

namespace {
engine::Ref<HeroUpStarSuccessUIPanel> gInstance;
}

HeroUpStarSuccessUIPanel* HeroUpStarSuccessUIPanel::get_Instance() { return gInstance.get(); }

void HeroUpStarSuccessUIPanel::Awake() { gInstance = this; }

void HeroUpStarSuccessUIPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

}  // namespace game
