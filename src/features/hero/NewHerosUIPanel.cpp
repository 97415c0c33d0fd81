#include "features/hero/NewHerosUIPanel.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NewHerosUIPanel);

namespace {
NewHerosUIPanel* gInstance = nullptr;
}

NewHerosUIPanel* NewHerosUIPanel::get_Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void NewHerosUIPanel::HideOrShowFetterEffect(bool show) {
    fetterEffectShown_ = show;
}

void NewHerosUIPanel::Awake() {
    gInstance = this;
}

void NewHerosUIPanel::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

}  // namespace game
