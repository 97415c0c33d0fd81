#include "features/hero/AwakeningResultUIPanel.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AwakeningResultUIPanel);

namespace {
engine::Ref<AwakeningResultUIPanel> gInstance;
}

AwakeningResultUIPanel* AwakeningResultUIPanel::get_Instance() { return gInstance.get(); }

void AwakeningResultUIPanel::Awake() { gInstance = this; }

void AwakeningResultUIPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

}  // namespace game
