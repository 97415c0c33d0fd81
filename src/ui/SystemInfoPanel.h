#pragma once
// SystemInfoPanel: the modal dialog (panel "SystemInfoPanel") that UIMgr::ShowDialog opens: a
// text, an OK button and an optional cancel button. Pressing a button closes the dialog, then
// calls that button's handler (if any) with the dialog's parameter. A caption left empty keeps
// the prefab's default caption.
//
// Children: "Content" (UILabel), "OkBtn" and "CancelBtn" (colliders) with "Label" captions.
#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"

namespace game {

class SystemInfoPanel : public engine::Behaviour {
public:
    // A dialog button's handler; also the purchase panels' handler type.
    using PromptHandler = engine::Delegate<void(std::any)>;

    void Init(std::string_view text, PromptHandler okHandler, std::any param, bool showCancel,
              PromptHandler cancelHandler, const std::optional<std::string>& okStr,
              const std::optional<std::string>& cancelStr);

    void Awake() override;

private:
    void OnOk(engine::GameObject*);
    void OnCancel(engine::GameObject*);
    void Close(const PromptHandler& handler);

    PromptHandler okHandler_;
    PromptHandler cancelHandler_;
    std::any param_;
};

}  // namespace game
