#include "features/equip/NewEquipBuildUIPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NewEquipBuildUIPanel);

namespace {
engine::Ref<NewEquipBuildUIPanel> gInstance;
}

NewEquipBuildUIPanel* NewEquipBuildUIPanel::get_Instance() { return gInstance.get(); }

void NewEquipBuildUIPanel::Awake() {
    gInstance = this;
    mEquipLeftUI = transform()->Find("RealPanel/EquipLeftUI");
    engine::Transform* list = mEquipLeftUI ? mEquipLeftUI->Find("EquipListPanel") : nullptr;
    mEquipListPanel = list ? list->gameObject() : nullptr;
}

void NewEquipBuildUIPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

void NewEquipBuildUIPanel::EquipStrengSucess(int32_t equipId, int32_t equipFightValue, int16_t equipLevel,
                                             int32_t exp, bool oneKey) {
    lastStrengthened = Strengthened{equipId, equipFightValue, equipLevel, exp, oneKey};
}

void NewEquipBuildUIPanel::EquipRefSucess(int32_t refineLevel, int32_t equipFightValue) {
    lastRefined = Refined{refineLevel, equipFightValue};
}

engine::GameObject* NewEquipBuildUIPanel::GetFirstChildInLeftEquipGrid() {
    // The shown list is the "LeftUiGrid" child, however it was made.
    if (!mEquipListPanelEx && mEquipLeftUI)
        if (engine::Transform* shown = mEquipLeftUI->Find(kListName)) mEquipListPanelEx = shown->gameObject();
    if (!mEquipListPanelEx || mEquipListPanelEx->transform()->childCount() == 0) return nullptr;
    return mEquipListPanelEx->transform()->GetChild(0)->gameObject();
}

}  // namespace game
