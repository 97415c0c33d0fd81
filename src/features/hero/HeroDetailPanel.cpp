#include "features/hero/HeroDetailPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "ui/UIMgr.h"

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

void HeroDetailPanel::Awake() {
    gInstance = this;
    if (!herosProp) herosProp = GetComponentInChildren<HerosProp>(true);
    if (!herosChip) herosChip = GetComponentInChildren<HerosChip>(true);
}

void HeroDetailPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

void HeroDetailPanel::OnCloseHandler(engine::GameObject*) {
    UIMgr* mgr = UIMgr::Instance();
    if (!mgr) return;
    for (const char* popUp : {"EquipDetailShow", "MagicDetailShow"})
        if (mgr->GetOpenUI(popUp)) mgr->CloseUI(popUp);
    mgr->CloseUI(kPanelName);
}

}  // namespace game
