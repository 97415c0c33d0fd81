#include "features/equip/EquipMeltingUIPanel.h"

#include "net/records/StoreRecords.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EquipMeltingUIPanel);
ENGINE_REGISTER_COMPONENT(MeltAndRecastSucUIPanel);

namespace {
engine::Ref<EquipMeltingUIPanel> gInstance;
}

EquipMeltingUIPanel* EquipMeltingUIPanel::get_Instance() { return gInstance.get(); }

void EquipMeltingUIPanel::Awake() { gInstance = this; }

void EquipMeltingUIPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

void EquipMeltingUIPanel::ReceiveMelting(const std::string& resolveItems, const std::string& resetEquipInfo) {
    ++meltingsReceived;
    lastResolveItems = resolveItems;
    lastResetEquipInfo = resetEquipInfo;
}

void EquipMeltingUIPanel::SetShopInfo(int64_t currencyNum, int64_t refreshTime, const RecordList<StoreItemRe>& list) {
    shopCurrency = currencyNum;
    shopRefreshTime = refreshTime;
    shopItems = list;
    ++shopInfos;
}

void MeltAndRecastSucUIPanel::GreateItemList(const std::string& resolveItems, EquipMeltingType kind) {
    shownItems = resolveItems;
    shownKind = kind;
}

}  // namespace game
