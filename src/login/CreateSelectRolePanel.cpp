#include "login/CreateSelectRolePanel.h"

#include "net/AccountRecords.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CreateSelectRolePanel);

namespace {
engine::Ref<CreateSelectRolePanel>& Current() {
    static engine::Ref<CreateSelectRolePanel> instance;
    return instance;
}
}  // namespace

CreateSelectRolePanel* CreateSelectRolePanel::Instance() { return Current().get(); }

void CreateSelectRolePanel::Awake() { Current() = this; }

void CreateSelectRolePanel::OnDestroy() {
    if (!applicationIsQuitting_ && Current() == this) Current().reset();
}

}  // namespace game
