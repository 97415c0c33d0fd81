#include "login/LoginUIPanel.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

namespace {
engine::Ref<LoginUIPanel> g_instance;
}

engine::Ref<LoginUIPanel> LoginUIPanel::get_Instance() {
    return g_instance;
}

void LoginUIPanel::Awake() {
    g_instance = this;
}

void LoginUIPanel::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::LoginUIPanel)
