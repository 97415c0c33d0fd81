/*
 * Shows a line of text and, when asked, closes itself through UIMgr after a fixed delay.
 */
#include "uibase/SystemInfoTipsPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SystemInfoTipsPanel);

// Init has to come before SetContentLabelColor, which does nothing while the label is unset.
void SystemInfoTipsPanel::Init(const std::string& content) {
    if (engine::Transform* t = transform()->Find("Info/LabelContent"))
        contentLabel = t->gameObject()->GetComponent<widgets::UILabel>();
    if (contentLabel) contentLabel->set_text(content);
}

void SystemInfoTipsPanel::DelayAutoClose() {
    Invoke(&SystemInfoTipsPanel::AutoClose, AUTO_CLOSE_DELAY);
}

void SystemInfoTipsPanel::SetContentLabelColor(const engine::Color& color) {
    if (contentLabel) contentLabel->set_color(color);
}

void SystemInfoTipsPanel::AutoClose() {
    // Closing by name through UIMgr also takes the panel off the open list.
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI("SystemInfoTipsPanel");
}

}  // namespace game
