#pragma once
// EncashPanel: the redeem-code sub-panel of the settings screen ("RealPanel/Encash"). Confirming
// sends the code as typed (0xA02E), raises the dimming sprite and shows a waiting dialog; the
// reply's handler sends "RevertFadeTexture" here, which lowers the sprite and empties the entry
// (also while the sub-panel is closed). An empty code is refused with "SettingsPanel_42".
#include "platform/engine/Behaviour.h"

namespace widgets {
class UIEventListener;
class UIInput;
class UISprite;
}  // namespace widgets

namespace game {

class EncashPanel : public engine::Behaviour {
public:
    static constexpr int kFadeRaised = 38;
    static constexpr int kFadeLowered = -2;

    engine::Ref<widgets::UIInput> m_Input;
    engine::Ref<widgets::UIEventListener> m_ConfirmBtn;
    engine::Ref<widgets::UIEventListener> m_CloseBtn;
    engine::Ref<engine::Transform> m_UITrans;
    engine::Ref<widgets::UISprite> m_fadeTexture;

    void Awake() override;
    void OnEnable() override;
    void InitAccountInfo();
    void OnCloseBtnClick(engine::GameObject* go);
    void OnConfirmBtnClick(engine::GameObject* go);
    void SetFadeTexture(int depth);
    void RevertFadeTexture();

private:
    void OnRevertMessage(const std::string&) { RevertFadeTexture(); }
};

}  // namespace game
