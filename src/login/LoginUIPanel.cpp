#include "login/LoginUIPanel.h"

#include "login/LoginQueuePanel.h"
#include "net/Client.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "startup/GlobalData.h"
#include "ui/UIMgr.h"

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

void LoginUIPanel::StartLoginQueue(const std::shared_ptr<LoginQueueResp>& resp) {
    inLoginQueue_ = true;
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* panel = mgr ? mgr->OpenUI("LoginQueuePanel") : nullptr;
    if (!panel) return;
    if (auto* queue = panel->gameObject()->GetComponent<LoginQueuePanel>()) queue->UpdateInfo(resp);
}

void LoginUIPanel::QuitLoginQueue() {
    inLoginQueue_ = false;
    GlobalData::m_LoginType = LoginType::LoginOne;
    Client::GameSocket()._isKickedOut = false;
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::LoginUIPanel)
