#include "login/OtherRoleCheckPanel.h"

#include "model/CommonData.h"
#include "platform/engine/ComponentRegistry.h"
#include "startup/GlobalData.h"
#include "ui/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OtherRoleCheckPanel);

namespace {
engine::Ref<OtherRoleCheckPanel> gInstance;
}

OtherRoleCheckPanel* OtherRoleCheckPanel::Instance() {
    return gInstance.get();
}

void OtherRoleCheckPanel::Awake() {
    gInstance = this;
}

void OtherRoleCheckPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (gInstance.get() == this) gInstance = nullptr;
}

void OtherRoleCheckPanel::CloseUI(engine::GameObject*) {
    CommonData::Instance().set_OtherHeroInfoRe(nullptr);
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
