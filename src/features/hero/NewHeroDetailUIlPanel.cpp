#include "features/hero/NewHeroDetailUIlPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NewHeroDetailUIlPanel);

namespace {
NewHeroDetailUIlPanel* gInstance = nullptr;
}

NewHeroDetailUIlPanel* NewHeroDetailUIlPanel::get_Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void NewHeroDetailUIlPanel::ResetEffectHiddeOrShow(bool show) {
    effectShown_ = show;
}

void NewHeroDetailUIlPanel::OnCloseHandle(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI("NewHeroDetailUIlPanel");
}

void NewHeroDetailUIlPanel::Awake() {
    gInstance = this;
}

void NewHeroDetailUIlPanel::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

}  // namespace game
