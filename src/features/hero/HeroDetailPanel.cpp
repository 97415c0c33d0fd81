#include "features/hero/HeroDetailPanel.h"

#include <memory>

#include "core/CommonUtils.h"
#include "model/BagItemData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/UIGridBag.h"
#include "ui/UIGridItem.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeroDetailPanel);
ENGINE_REGISTER_COMPONENT(HerosProp);
ENGINE_REGISTER_COMPONENT(HerosChip);

namespace {
engine::Ref<HeroDetailPanel> gInstance;
}

HeroDetailPanel* HeroDetailPanel::Instance() {
    if (!gInstance) gInstance = engine::FindObjectOfType<HeroDetailPanel>();
    return gInstance.get();
}

void HerosProp::Awake() {
    engine::Transform* t = transform()->Find("ScrollView/Grid");
    m_grid = t ? t->gameObject()->GetComponent<UIGridBag>() : nullptr;
    if (!m_grid) return;
    m_grid->set_enabled(true);
    m_grid->BindCustomCallBack(UIGridBag::OnUpdateDataRow(this, &HerosProp::OnGridChange));
    m_grid->StartCustom();
}

// The cell's drawing is the bag tab's fill; the grid binds the item to the row itself.
void HerosProp::OnGridChange(UIGridItem*) {}

engine::GameObject* HerosProp::GetFirstChildInGrid() const {
    if (!m_grid || m_grid->mDataSource.empty()) return nullptr;
    return m_grid->GetSelected(0);
}

engine::GameObject* HerosProp::GetGridChildByNo(int32_t itemNo) const {
    if (!m_grid) return nullptr;
    const BagItemData& bag = BagItemData::Instance();
    for (int i = 0; i < static_cast<int>(m_grid->mDataSource.size()); ++i) {
        engine::GameObject* row = m_grid->GetSelected(i);
        if (!row) return nullptr;
        UIGridItem* item = row->GetComponent<UIGridItem>();
        // The bag tab hands the grid BagItemInfo cells only.
        const auto* cell = item ? static_cast<const BagItemInfo*>(item->oData.get()) : nullptr;
        if (!cell) return nullptr;
        int32_t no = 0;
        if (CommonUtils::IsEquip(cell->No)) {
            auto piece = bag.GetEquipDetailById(cell->Id);
            if (!piece || !piece->getEquipInfo()) return nullptr;
            no = piece->getEquipInfo()->getEquipNo();
        } else {
            const BagItemRe* prop = bag.GetBagItem(cell->Id);
            if (!prop) return nullptr;
            no = prop->getItemNo();
        }
        if (no == itemNo) return row;
    }
    return nullptr;
}

void HerosProp::RefreshBagItem(int32_t type, int32_t useId, int32_t useNo, int32_t useNum, int32_t extraUseId,
                               const std::string& gainItem, int32_t gainId) {
    bagRefreshes.push_back({type, useId, useNo, useNum, extraUseId, gainItem, gainId});
}

void HerosChip::RefreshChipBagItem(int32_t type, int32_t useId, int32_t useNo, int32_t useNum,
                                   const std::string& gainItem) {
    chipRefreshes.push_back({type, useId, useNo, useNum, gainItem});
}

void HeroDetailPanel::Awake() {
    gInstance = this;
    if (!herosProp) herosProp = GetComponentInChildren<HerosProp>(true);
    if (!herosChip) herosChip = GetComponentInChildren<HerosChip>(true);
}

void HeroDetailPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

void HeroDetailPanel::UpdateHeroDetails(bool delay) {
    ++heroDetailsUpdates;
    lastUpdateDelayed = delay;
}

void HeroDetailPanel::OnCloseHandler(engine::GameObject*) {
    UIMgr* mgr = UIMgr::Instance();
    if (!mgr) return;
    for (const char* popUp : {"EquipDetailShow", "MagicDetailShow"})
        if (mgr->GetOpenUI(popUp)) mgr->CloseUI(popUp);
    mgr->CloseUI(kPanelName);
}

}  // namespace game
