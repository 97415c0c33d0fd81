#pragma once
// SystemInfoPanel: the modal dialog (panel "SystemInfoPanel"), opened through UIMgr::ShowDialog.
// An OK button, an optional Cancel button and an optional close button. OK closes the dialog and
// then calls the OK handler with the parameter; Cancel closes it and then calls the cancel
// handler; the close button only closes. The dialog leaves the panel list before a handler runs,
// so a handler that shows a dialog gets a new one. One dialog at a time: ShowDialog while one is
// open re-fronts it with the new text, handlers and parameter (captions given as null, the cost
// icon, the close button and the text colour keep their state).
//
// Children: "RealPanel/Info/" + "BtnClose", "LabelContent", "ButtonEnter", "ButtonEnter/Label",
// "ButtonCancel", "ButtonCancel/Label", "LabelContent/CostType".
#include <any>
#include <array>
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"

namespace widgets {
class UIEventListener;
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class SystemInfoPanel : public engine::Behaviour {
public:
    // A button's callback: the parameter given with the dialog (may be empty).
    using PromptHandler = engine::Delegate<void(std::any)>;

    static inline const engine::Vector3 ONE_BTN{0, -65, 0};  // OK alone
    static inline const std::array<engine::Vector3, 2> TWO_BTNS{engine::Vector3(-120, -67, 0),
                                                                engine::Vector3(120, -67, 0)};  // Cancel, OK

    static SystemInfoPanel* get_Instance();  // the live dialog, nullptr when none
    // Raised after a dialog closed by its close or cancel button (screens that locked their
    // cells behind a dialog unlock them here; they subscribe while they are open).
    static engine::Event<void()>& OnDialogClosed();

    engine::Ref<widgets::UIEventListener> m_closeBtn;
    engine::Ref<widgets::UILabel> m_labelContent;
    engine::Ref<widgets::UIEventListener> m_okBtn;
    engine::Ref<widgets::UILabel> m_okBtnLabel;
    engine::Ref<widgets::UIEventListener> m_cancelBtn;
    engine::Ref<widgets::UILabel> m_cancelBtnLabel;
    engine::Ref<widgets::UISprite> m_costTypeSp;
    std::any m_param;
    PromptHandler m_promptHandler;
    PromptHandler m_promptCancleHandler;

    // Fills the dialog; a null caption keeps what the button shows.
    void Init(const std::string& text, PromptHandler okHandler, std::any param, const std::optional<std::string>& okStr,
              bool showCancel, PromptHandler cancleHandler, const std::optional<std::string>& cancelStr);
    // Shows the cost icon with that sprite, sized to it, at localPos.
    void SetCostType(const std::string& costType, const engine::Vector3& localPos);
    void SetContentLabelColor(const engine::Color& color);
    void ShowBtnClose();

    // Button handlers (wired in Start).
    void OnClickHandler(engine::GameObject* go);
    void OnCloseHandler(engine::GameObject* go);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    ~SystemInfoPanel() override;  // the instance goes with it

private:
    void FindChildren();
    void CloseUI();
};

}  // namespace game
