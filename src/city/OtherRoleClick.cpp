/*
 * Turns a tap on another player's figure into a menu beside it. ClickOtherRole does this in one
 * pass: it checks the distance, reads the role id from the object's name, opens the panel and
 * gives it the target. The panel is then placed through the two cameras, and its local position is
 * clamped last, because the camera step can put it past an edge.
 */
#include "city/OtherRoleClick.h"

#include <algorithm>
#include <optional>
#include <string>

#include "city/SceneData.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "login/OtherRoleClickPanel.h"
#include "model/RoleData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIRoot.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OtherRoleClick);

void OtherRoleClick::Start() {
    widgets::UIEventListener::Get(gameObject())->onClick =
        widgets::UIEventListener::VoidDelegate::Handler(this, &OtherRoleClick::ClickOtherRole);
}

void OtherRoleClick::ClickOtherRole(engine::GameObject* go) {
    if (!go) return;
    engine::GameObject* self = SceneData::Instance().GetRoleObj(RoleData::Instance().GetRoleId());
    if (!self) return;
    if (engine::Vector3::Distance(go->transform()->position(), self->transform()->position()) > CLICK_RADIUS) return;
    const std::string& name = go->name();
    const size_t cut = name.find('_');
    // "other_5012" gives 5012. The id is settled before the panel opens, so a bad name never
    // leaves a menu without a target.
    const std::optional<int32_t> roleId =
        cut == std::string::npos ? std::nullopt : ParseInt32(std::string_view(name).substr(cut + 1));
    if (!roleId) {
        Logger::LogWarning("OtherRoleClick: \"" + name + "\" names no 32-bit role id");
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* panel = ui ? ui->OpenUI(OtherRoleClickPanel::kPanelName) : nullptr;
    if (!panel) return;
    if (auto* menu = panel->gameObject()->GetComponent<OtherRoleClickPanel>()) menu->SetTargetRole(*roleId, go->transform());

    // The figure's screen point, through the city camera and the UI camera.
    engine::Camera* main = engine::Camera::main();
    engine::Camera* uiCamera = ui->uiCamera ? ui->uiCamera->gameObject()->GetComponent<engine::Camera>() : nullptr;
    if (main && uiCamera) {
        const engine::Vector3 viewport = main->WorldToViewportPoint(go->transform()->position());
        const engine::Vector3 at = uiCamera->ViewportToWorldPoint(viewport);
        // Only x and y follow the figure; the panel keeps its own z and with it its depth.
        panel->set_position(engine::Vector3(at.x, at.y, panel->position().z));
    }
    // Kept on screen, in the UI root's units.
    int height = engine::Screen::height();
    int width = engine::Screen::width();
    const auto& roots = widgets::UIRoot::list();
    if (!roots.empty() && roots.front() && engine::Screen::height() > 0) {
        height = roots.front()->manualHeight;
        // With a manualHeight of 640 on a 1280 by 720 screen, width is 640 * 1280 / 720, cut to
        // 1137. The product is formed in long long so that it cannot overflow an int.
        width = static_cast<int>(static_cast<long long>(height) * engine::Screen::width() / engine::Screen::height());
    }
    const int halfW = width / 2, halfH = height / 2;
    engine::Vector3 local = panel->localPosition();
    // std::clamp needs a lower bound no greater than the upper one, which std::max guarantees on
    // narrow screens. A halfW of 568 allows -468 to 468; a halfW of 80 would give 20 and -20, so
    // both bounds become 20.
    local.x = std::clamp(local.x, static_cast<float>(100 - halfW), static_cast<float>(std::max(100 - halfW, halfW - 100)));
    local.y = std::clamp(local.y, static_cast<float>(20 - halfH), static_cast<float>(std::max(20 - halfH, halfH - 20)));
    panel->set_localPosition(local);
}

}  // namespace game
