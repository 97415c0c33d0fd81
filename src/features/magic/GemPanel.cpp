#include "features/magic/GemPanel.h"

#include "net/records/BagRecords.h"
#include "net/records/EquipRecords.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GemPanel);

namespace {
engine::Ref<GemPanel> gInstance;
}

GemPanel* GemPanel::Instance() { return gInstance.get(); }

void GemPanel::Awake() { gInstance = this; }

void GemPanel::RefreshCGemGrid(const BagItemRe& item) {
    calls.push_back("RefreshCGemGrid(" + std::to_string(item.getItemNo()) + ")");
}

void GemPanel::RefreshMGemGrid(const BagItemRe& item) {
    calls.push_back("RefreshMGemGrid(" + std::to_string(item.getItemNo()) + ")");
}

void GemPanel::RefreshHeroEquip(const EquipInfoRe& equipInfo) {
    calls.push_back("RefreshHeroEquip(" + std::to_string(equipInfo.getEquipId()) + ")");
}

void GemPanel::ComposeSuccess() { calls.push_back("ComposeSuccess()"); }

void GemPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

}  // namespace game
