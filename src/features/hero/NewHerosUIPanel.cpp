#include "features/hero/NewHerosUIPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/UIGridBag.h"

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
    engine::Transform* grid = transform()->Find("RealPanel/Info/HeroPanel/ScrollView/Grid");
    heroObjGrid = grid ? grid->gameObject()->GetComponent<UIGridBag>() : nullptr;
}

engine::GameObject* NewHerosUIPanel::GetFirstHeroInLeftHeroList() const {
    if (!heroObjGrid || heroObjGrid->transform()->childCount() == 0) return nullptr;
    return heroObjGrid->transform()->GetChild(0)->gameObject();
}

void NewHerosUIPanel::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void NewHerosUIPanel::SetDragTriggers(OnDragOperationEvent dragStart, OnDragOperationEvent dragFailed,
                                      OnDragOperationEvent dragSucceeded) {
    dragStart_ = dragStart;
    dragFailed_ = dragFailed;
    dragSucceeded_ = dragSucceeded;
}

void NewHerosUIPanel::ClearDragTriggers() { dragStart_ = dragFailed_ = dragSucceeded_ = nullptr; }

void NewHerosUIPanel::RaiseDragStart() {
    if (dragStart_) dragStart_();
}
void NewHerosUIPanel::RaiseDragFailed() {
    if (dragFailed_) dragFailed_();
}
void NewHerosUIPanel::RaiseDragSucceeded() {
    if (dragSucceeded_) dragSucceeded_();
}

}  // namespace game
