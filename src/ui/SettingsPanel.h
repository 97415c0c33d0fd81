#pragma once
// SettingsPanel: the settings screen (panel "SettingsPanel"). Its switches are small
// BaseFunctionSwitcher components on the function buttons; they keep their state in CommonData.
// Three switches open the sub-panels that live hidden inside the screen: account information
// ("RealPanel/AccountInfo"), graphics ("RealPanel/GraphicsInfo") and redeem code
// ("RealPanel/Encash"). A switcher's Awake runs when the panel is created, before Start binds
// the sub-panels, so the openers' first apply opens nothing.
//
// Sub-panels share one show and hide: activating scales the scaled part to 1 in 0.2 s; closing
// scales it to 0.1 in 0.2 s and a one-shot named timer of 0.2 s then hides the object.
#include <string>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UIEventListener;
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

// The show and hide of a settings sub-panel's scaled part.
namespace SettingsSubPanel {
void ScaleIn(engine::Transform* part);
// Starts the hide: the part shrinks, and after 0.2 s the timer `key` hides `panel`.
void ScaleOut(engine::Transform* part, engine::GameObject* panel, const std::string& key);
}  // namespace SettingsSubPanel

class SettingsPanel : public engine::Behaviour {
public:
    engine::Transform* myTransform = nullptr;
    engine::Ref<engine::Transform> m_AccountInfoPanel;
    engine::Ref<engine::Transform> m_EncashPanel;
    engine::Ref<engine::Transform> m_GraphicsPanel;
    engine::Ref<engine::GameObject> m_btnLogout;
    engine::Ref<engine::GameObject> m_btnClose;
    engine::Ref<widgets::UIEventListener> m_ShowSharePanel;
    engine::Ref<widgets::UIEventListener> mNotifySettingsButton;

    // The open settings panel, or null.
    static SettingsPanel* Instance();

    void Start() override;
    void OnDestroy() override;

    void ShowAccountInfoPanel();
    void ShowGraphicsPanel();
    void ShowInputCodePanel();
    void ShowSharePanel(engine::GameObject* go);
    void ShowNotifySettingsPanel(engine::GameObject* go);
    // Sends the role log-out (0xA015) with the current role's id.
    void onLogout(engine::GameObject* go);
    void onCloseHandler(engine::GameObject* go);
    // Sends "RevertFadeTexture" to the redeem-code sub-panel (the redeem reply arrived).
    void RevertFadeTexture();

private:
    static engine::Ref<SettingsPanel> _instance;
};

// ---- switches ----

class BaseFunctionSwitcher : public engine::Behaviour {
public:
    bool m_IsOn = false;

    void Awake() override;
    void OnClick();

    virtual void InitState() { m_IsOn = false; }
    virtual void DoSwitch();
    virtual void ApplyIsOnState() {}

protected:
    // Shows an on/off switch: the label's text and the mark's sprite at its natural size.
    void ShowMark(const engine::Ref<widgets::UISprite>& mark, const engine::Ref<widgets::UILabel>& label,
                  const char* onKey, const char* offKey);
    engine::Ref<widgets::UILabel> FindLabel(const char* path);
    engine::Ref<widgets::UISprite> FindSprite(const char* path);
};

class VolumeSwitcher : public BaseFunctionSwitcher {
public:
    engine::Ref<widgets::UISprite> m_MarkSprite;
    engine::Ref<widgets::UILabel> m_InfoLabel;
    void InitState() override;
    void ApplyIsOnState() override;
};

class FightVolumeSwitcher : public BaseFunctionSwitcher {
public:
    engine::Ref<widgets::UISprite> m_MarkSprite;
    engine::Ref<widgets::UILabel> m_InfoLabel;
    void InitState() override;
    void ApplyIsOnState() override;
};

class LockJoystickSwitcher : public BaseFunctionSwitcher {
public:
    engine::Ref<widgets::UISprite> lockMark;
    engine::Ref<widgets::UISprite> unlockMark;
    engine::Ref<widgets::UILabel> describeLabel;
    void InitState() override;
    void ApplyIsOnState() override;
    void SwitchState(bool _lock);
};

class AccountInfoSwitcher : public BaseFunctionSwitcher {
public:
    engine::Ref<widgets::UILabel> m_InfoLabel;
    void InitState() override;
    void ApplyIsOnState() override;
};

class EffectSwitcher : public BaseFunctionSwitcher {
public:
    engine::Ref<widgets::UILabel> m_InfoLabel;
    void InitState() override;
    void ApplyIsOnState() override;
};

class InputCodeSwitcher : public BaseFunctionSwitcher {
public:
    engine::Ref<widgets::UILabel> m_InfoLabel;
    void InitState() override;
    void ApplyIsOnState() override;
};

// The account sub-panel: the account name remembered on this device and a fixed mask for the
// password remembered with it (empty when no account or no password is remembered). The
// password itself is only tested for presence, so it can be neither shown nor logged.
class AccountInfoPanel : public engine::Behaviour {
public:
    static constexpr const char* kPasswordMask = "******";

    engine::Ref<widgets::UILabel> m_AccountLabel;
    engine::Ref<widgets::UILabel> m_PasswordLabel;
    engine::Ref<widgets::UIEventListener> m_CloseBtn;
    engine::Ref<engine::Transform> m_UITrans;

    void Awake() override;
    void OnEnable() override;
    void InitAccountInfo();
    void OnCloseBtnClick(engine::GameObject* go);
};

}  // namespace game
