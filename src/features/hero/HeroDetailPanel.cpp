#include "features/hero/HeroDetailPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeroDetailPanel);

namespace {
HeroDetailPanel* gInstance = nullptr;
}

HeroDetailPanel* HeroDetailPanel::Instance() {
    return gInstance;
}

void HeroDetailPanel::OnCloseHandler(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI("HeroDetailPanel");
}

void HeroDetailPanel::Awake() {
    gInstance = this;
}

void HeroDetailPanel::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

}  // namespace game
