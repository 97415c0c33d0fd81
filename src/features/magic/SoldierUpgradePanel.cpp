#include "features/magic/SoldierUpgradePanel.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SoldierUpgradePanel);

namespace {
engine::Ref<SoldierUpgradePanel> gInstance;
}

SoldierUpgradePanel* SoldierUpgradePanel::Instance() { return gInstance.get(); }

void SoldierUpgradePanel::Awake() { gInstance = this; }

void SoldierUpgradePanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

}  // namespace game
