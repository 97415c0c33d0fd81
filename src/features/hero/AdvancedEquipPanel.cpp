#include "features/hero/AdvancedEquipPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "net/records/EquipRecords.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AdvancedEquipPanel);

namespace {
engine::Ref<AdvancedEquipPanel> gInstance;
}

AdvancedEquipPanel* AdvancedEquipPanel::Instance() { return gInstance.get(); }

void AdvancedEquipPanel::Awake() { gInstance = this; }

void AdvancedEquipPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

void AdvancedEquipPanel::Init(std::vector<std::shared_ptr<EquipDetailRe>> equipList,
                              std::vector<std::string> ids) {
    equipList_ = std::move(equipList);
    ids_ = std::move(ids);
}

}  // namespace game
