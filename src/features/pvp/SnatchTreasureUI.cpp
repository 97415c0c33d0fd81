#include "features/pvp/SnatchTreasureUI.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SnatchTreasureUI);

namespace {
engine::Ref<SnatchTreasureUI> gInstance;
}

SnatchTreasureUI* SnatchTreasureUI::Instance() {
    return gInstance.get();
}

void SnatchTreasureUI::Awake() {
    gInstance = this;
}

void SnatchTreasureUI::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

void SnatchTreasureUI::RefreshItemList() {
    ++refreshCount_;
}

}  // namespace game
