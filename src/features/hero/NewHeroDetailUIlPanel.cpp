#include "features/hero/NewHeroDetailUIlPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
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

void NewHeroDetailUIlPanel::SetHeroInfoRe(std::shared_ptr<HeroInfoRe> info) {
    heroInfo = std::move(info);
    calls.push_back("SetHeroInfoRe()");
}

bool NewHeroDetailUIlPanel::SkillPanelShown() const {
    return skillPanel && skillPanel->gameObject()->activeInHierarchy();
}

void NewHeroDetailUIlPanel::Awake() {
    gInstance = this;
}

void NewHeroDetailUIlPanel::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

}  // namespace game
