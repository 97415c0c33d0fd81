#include "features/equip/NewEquipBuildUIPanel.h"

#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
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

std::vector<std::shared_ptr<EquipInfoRe>> NewEquipBuildUIPanel::GetEquipList() const {
    std::vector<std::shared_ptr<EquipInfoRe>> list;
    if (std::shared_ptr<HeroDetailRe> hero = HeroData::Instance().GetMainHeroInfo())
        for (const auto& entry : hero->getEquipList())
            if (entry && entry->getEquipInfo() && entry->getEquipInfo()->getEquipNo() != 0) list.push_back(entry->getEquipInfo());
    for (const auto& entry : BagItemData::Instance().GetEquipDetailList())
            if (entry && entry->getEquipInfo()) list.push_back(entry->getEquipInfo());
    return list;
}

void NewEquipBuildUIPanel::EquipStrengSucess(int32_t equipId, int32_t equipFightValue, int16_t equipLevel,
                                             int32_t exp, bool oneKey) {
    lastStrengthened = Strengthened{equipId, equipFightValue, equipLevel, exp, oneKey};
}

void NewEquipBuildUIPanel::ShowAddItem(const std::vector<std::string>& addItemList, bool) { mAddItemList = addItemList; }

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
