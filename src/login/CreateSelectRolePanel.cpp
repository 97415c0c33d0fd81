#include "login/CreateSelectRolePanel.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CreateSelectRolePanel);

namespace {
CreateSelectRolePanel* gInstance = nullptr;
}

CreateSelectRolePanel* CreateSelectRolePanel::Instance() {
    return gInstance;
}

void CreateSelectRolePanel::Awake() {
    gInstance = this;
}

void CreateSelectRolePanel::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

}  // namespace game
