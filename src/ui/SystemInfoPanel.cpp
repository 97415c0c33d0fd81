/*
 * Fills a two-button dialog and reports which button was pressed. Awake connects the buttons once,
 * Init stores the handlers and the parameter for the current use, and both clicks end in Close,
 * which picks up what the latest Init stored.
 */
#include "ui/SystemInfoPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "ui/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SystemInfoPanel);

namespace {

// A missing child or a child without a label is skipped, so a prefab may leave out any of these
// texts.
void SetLabel(engine::Transform* root, std::string_view path, const std::string& text) {
    engine::Transform* t = root->Find(path);
    if (!t) return;
    if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(text);
}

}  // namespace

void SystemInfoPanel::Awake() {
    if (engine::Transform* ok = transform()->Find("OkBtn"))
        widgets::UIEventListener::Get(ok->gameObject())->onClick += {this, &SystemInfoPanel::OnOk};
    if (engine::Transform* cancel = transform()->Find("CancelBtn"))
        widgets::UIEventListener::Get(cancel->gameObject())->onClick += {this, &SystemInfoPanel::OnCancel};
}

void SystemInfoPanel::Init(std::string_view text, PromptHandler okHandler, std::any param, bool showCancel,
                           PromptHandler cancelHandler, const std::optional<std::string>& okStr,
                           const std::optional<std::string>& cancelStr) {
    okHandler_ = std::move(okHandler);
    cancelHandler_ = std::move(cancelHandler);
    param_ = std::move(param);
    SetLabel(transform(), "Content", std::string(text));
    // Without a value the label keeps the text it has, which on a reused panel is the one an
    // earlier Init set.
    if (okStr) SetLabel(transform(), "OkBtn/Label", *okStr);
    if (cancelStr) SetLabel(transform(), "CancelBtn/Label", *cancelStr);
    // Set on each Init in both directions, since an earlier use may have hidden the button.
    if (engine::Transform* cancel = transform()->Find("CancelBtn"))
        cancel->gameObject()->SetActive(showCancel);
}

void SystemInfoPanel::OnOk(engine::GameObject*) {
    Close(okHandler_);
}

void SystemInfoPanel::OnCancel(engine::GameObject*) {
    Close(cancelHandler_);
}

void SystemInfoPanel::Close(const PromptHandler& handler) {
    // Copies: the handler may open another dialog, which reuses this panel.
    PromptHandler h = handler;
    std::any param = param_;
    // Closing comes before the handler: in the other order this call would close a dialog the
    // handler has just opened under the same panel name.
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("SystemInfoPanel");
    if (h) h(param);
}

}  // namespace game
