/*
 * Turns button presses on the city screen into UIMgr open requests by panel name, and holds a
 * pointer to the live screen from Awake to OnDestroy.
 */
#include "features/city/MainUIPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MainUIPanel);

namespace {

MainUIPanel* gInstance = nullptr;

void Open(std::string_view name) {
    // Without a UIMgr the request is dropped silently.
    if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenUI(name, true);
}

}  // namespace

MainUIPanel* MainUIPanel::get_Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void MainUIPanel::Awake() {
    gInstance = this;
}

void MainUIPanel::OnDestroy() {
    // A newer screen whose Awake has already run keeps the slot.
    if (gInstance == this) gInstance = nullptr;
}

void MainUIPanel::OnHerosHandler(engine::GameObject*) {
    Open("NewHerosUIPanel");
}

void MainUIPanel::OnForgingHandler(engine::GameObject*) {
    Open("NewEquipBuildUIPanel");
}

void MainUIPanel::OnAddSilverHandler(engine::GameObject*) {
    Open("AddSilverUIPanel");
}

void MainUIPanel::OnMagicHandler(engine::GameObject*) {
    Open("MagicPanel");
}

}  // namespace game
