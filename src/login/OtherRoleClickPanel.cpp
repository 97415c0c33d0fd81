/*
 * Handles the small menu for a tapped player. SetTargetRole stores id, figure and name; Update
 * watches the distance to the figure, and both buttons close the menu before they act on the
 * stored values.
 */
#include "login/OtherRoleClickPanel.h"

#include "battle/render/HeadTopName.h"
#include "city/RoleController.h"
#include "features/social/chat/ChatPanel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "protocol/scene/SceneMsgSender.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OtherRoleClickPanel);

void OtherRoleClickPanel::Awake() {
    using Handler = widgets::UIEventListener::VoidDelegate::Handler;
    if (engine::Transform* t = transform()->Find("ButtonCheck")) {
        checkBtn = widgets::UIEventListener::Get(t->gameObject());
        checkBtn->onClick = Handler(this, &OtherRoleClickPanel::CheckOtherRole);
    }
    if (engine::Transform* t = transform()->Find("ButtonTalk")) {
        talkBtn = widgets::UIEventListener::Get(t->gameObject());
        talkBtn->onClick = Handler(this, &OtherRoleClickPanel::TalkToOtherRole);
    }
}

void OtherRoleClickPanel::SetTargetRole(int32_t roleId, engine::Transform* character) {
    targetId = roleId;
    target = character;
    // Cleared first, so a figure without a readable label leaves an empty name and not that of the
    // previous player.
    targetName.clear();
    if (!character) return;
    // The name sits either in a text mesh under "Front" or in a HeadTopName component. The second
    // form is tried only if "Front" does not exist.
    if (engine::Transform* front = character->Find("HeadTopName/Front")) {
        if (auto* text = front->gameObject()->GetComponent<engine::TextMesh>()) targetName = text->text;
    } else if (engine::Transform* label = character->Find("HeadTopName")) {
        if (auto* name = label->gameObject()->GetComponent<HeadTopName>()) targetName = name->text();
    }
}

void OtherRoleClickPanel::Update() {
    if (!target) return;
    RoleController* role = RoleController::Instance();
    if (!role) return;
    // The limit itself is still allowed: at 13.0 the menu stays, at 13.1 it closes.
    if (engine::Vector3::Distance(target->position(), role->GetSelfPos()) > EXIST_RADIUS) CloseUI();
}

void OtherRoleClickPanel::CheckOtherRole(engine::GameObject*) {
    // Copied before closing, so the request does not depend on the panel's fields afterwards.
    const int32_t id = targetId;
    CloseUI();
    SceneMsgSender::CheckOtherRole(id, 0);
}

void OtherRoleClickPanel::TalkToOtherRole(engine::GameObject*) {
    const int32_t id = targetId;
    const std::string name = targetName;
    CloseUI();
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* panel = ui ? ui->OpenUI("ChatPanel") : nullptr;
    if (ChatPanel* chat = panel ? panel->gameObject()->GetComponent<ChatPanel>() : nullptr)
        chat->AutoOpenPrivateChat(id, name);
}

void OtherRoleClickPanel::CloseUI() {
    // With no target Update returns at once, so a closed menu does not close itself again.
    target = nullptr;
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

}  // namespace game
