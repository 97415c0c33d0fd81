#include "login/LoginQueuePanel.h"

#include <string>

#include "core/NetDelayMgr.h"
#include "login/LoginUIPanel.h"
#include "net/AccountRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "ui/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LoginQueuePanel);

namespace {
LoginQueuePanel* gInstance = nullptr;
}

LoginQueuePanel* LoginQueuePanel::Instance() {
    return gInstance;
}

void LoginQueuePanel::Awake() {
    gInstance = this;
}

void LoginQueuePanel::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void LoginQueuePanel::UpdateInfo(const std::shared_ptr<LoginQueueResp>& resp) {
    if (!resp) return;
    if (engine::Transform* label = transform()->Find("Index")) {
        if (auto* text = label->gameObject()->GetComponent<widgets::UILabel>()) {
            text->set_text(std::to_string(resp->getIndex()));
        }
    }
    if (resp->getFlag() != 0) {
        polling_ = false;
        NetDelayMgr::Instance().OpenLoadingUI();
    }
}

void LoginQueuePanel::QuitQueue(engine::GameObject*) {
    if (auto login = LoginUIPanel::get_Instance()) login->QuitLoginQueue();
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI("LoginQueuePanel");
}

}  // namespace game
