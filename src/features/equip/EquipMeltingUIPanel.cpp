#include "features/equip/EquipMeltingUIPanel.h"

#include "net/records/StoreRecords.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EquipMeltingUIPanel);

namespace {
EquipMeltingUIPanel* gInstance = nullptr;
}

EquipMeltingUIPanel* EquipMeltingUIPanel::get_Instance() { return gInstance; }

void EquipMeltingUIPanel::Awake() { gInstance = this; }

void EquipMeltingUIPanel::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void EquipMeltingUIPanel::SetShopInfo(int64_t currencyNum, int64_t refreshTime, const RecordList<StoreItemRe>& list) {
    shopCurrency = currencyNum;
    shopRefreshTime = refreshTime;
    shopItems = list;
    ++shopInfos;
}

}  // namespace game
