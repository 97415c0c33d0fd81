/*
 * Schedules the panel's closing when it starts; CloseUI closes it by name through UIMgr and does
 * nothing without one.
 */
#include "ui/CreateRoleWordShowPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CreateRoleWordShowPanel);

void CreateRoleWordShowPanel::Start() {
    Invoke(&CreateRoleWordShowPanel::CloseUI, kShowSeconds);
}

void CreateRoleWordShowPanel::CloseUI() {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI("CreateRoleWordShowPanel");
}

}  // namespace game
