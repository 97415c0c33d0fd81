/*
 * Drives the settings screen: its buttons, its sub-panels and the switches on it. The switchers
 * share one path: the base Awake loads the state with InitState and applies it with
 * ApplyIsOnState, and a click flips m_IsOn and applies it again. Music, sound and joystick lock
 * write the result to CommonData, while the other three ask SettingsPanel::Instance() to show a
 * sub-panel. The account sub-panel animates itself through SettingsSubPanel whenever it is enabled
 * or closed.
 */
#include "ui/SettingsPanel.h"

#include <exception>
#include <memory>

#include "audio/AudioManager.h"
#include "core/LocalStoreManager.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "model/CommonData.h"
#include "model/RoleData.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/role/RoleMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/GraphicsPanel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SettingsPanel);
ENGINE_REGISTER_COMPONENT(VolumeSwitcher);
ENGINE_REGISTER_COMPONENT(FightVolumeSwitcher);
ENGINE_REGISTER_COMPONENT(LockJoystickSwitcher);
ENGINE_REGISTER_COMPONENT(AccountInfoSwitcher);
ENGINE_REGISTER_COMPONENT(EffectSwitcher);
ENGINE_REGISTER_COMPONENT(InputCodeSwitcher);
ENGINE_REGISTER_COMPONENT(AccountInfoPanel);

namespace {
// Shared by the tween and the hide timer, so the object disappears just as the shrinking ends.
constexpr float kSubPanelTime = 0.2f;

std::string Fixed(const char* key) { return XmlFile::Instance().GetFixedText(key); }

using Listener = widgets::UIEventListener;
}  // namespace

// ---- sub-panel show and hide ----

void SettingsSubPanel::ScaleIn(engine::Transform* part) {
    // Grows from the part's current scale; after a ScaleOut that is 0.1, which makes the next
    // opening visible as a zoom.
    if (part) widgets::TweenScale::Begin(part->gameObject(), kSubPanelTime, engine::Vector3(1, 1, 1));
}

void SettingsSubPanel::ScaleOut(engine::Transform* part, engine::GameObject* panel, const std::string& key) {
    if (!part || !panel) return;
    widgets::TweenScale::Begin(part->gameObject(), kSubPanelTime, engine::Vector3(0.1f, 0.1f, 0.1f));
    // The timer fires later, when the panel may already be destroyed. The callback therefore holds
    // references it can test instead of the raw pointers.
    engine::Ref<engine::Transform> partRef(part);
    engine::Ref<engine::GameObject> panelRef(panel);
    engine::Ref<TimerManager> timers = TimerManager::Instance();
    if (!timers) return;
    timers->AddTimer(key, kSubPanelTime, TimerManager::TimerManagerHandler(panel, [partRef, panelRef, key]() {
                         // Removes the timer under its own name, which makes it fire only once.
                         if (engine::Ref<TimerManager> t = TimerManager::Instance()) t->Destroy(key, false);
                         // Sets the final scale outright, so the part ends at 0.1 even if the
                         // timer beats the tween's last step.
                         if (partRef) partRef->set_localScale(engine::Vector3(0.1f, 0.1f, 0.1f));
                         // Deactivating the object is what lets the next SetActive(true) run
                         // OnEnable, and with it the opening animation.
                         if (panelRef) panelRef->SetActive(false);
                     }));
}

// ---- SettingsPanel ----

engine::Ref<SettingsPanel> SettingsPanel::_instance;

// Switchers can ask for the panel before its Start has set _instance, hence the scene search. A
// failed search is not remembered, so the next call tries again.
SettingsPanel* SettingsPanel::Instance() {
    if (!_instance) _instance = engine::FindObjectOfType<SettingsPanel>();
    return _instance.get();
}

void SettingsPanel::Start() {
    _instance = this;
    myTransform = transform();
    // Keep these lookups in Start. Bound in Awake, they could be ready when the opener switches
    // apply their initial state, and the sub-panels would open with the screen.
    m_AccountInfoPanel = myTransform->Find("RealPanel/AccountInfo");
    m_EncashPanel = myTransform->Find("RealPanel/Encash");
    m_GraphicsPanel = myTransform->Find("RealPanel/GraphicsInfo");
    if (engine::Transform* t = myTransform->Find("RealPanel/RoleDetail/BtnChangeRole")) m_btnLogout = t->gameObject();
    if (engine::Transform* t = myTransform->Find("RealPanel/RoleDetail/BtnClose")) m_btnClose = t->gameObject();
    if (engine::Transform* t = myTransform->Find("RealPanel/RoleDetail/Buttons/FunctionBtn_7"))
        m_ShowSharePanel = Listener::Get(t->gameObject());
    if (engine::Transform* t = myTransform->Find("RealPanel/RoleDetail/Buttons/FunctionBtn_6"))
        mNotifySettingsButton = Listener::Get(t->gameObject());

    if (m_ShowSharePanel) {
        engine::GameObject* share = m_ShowSharePanel->gameObject();
        if (engine::Transform* l = share->transform()->Find("Label"))
            if (auto* label = l->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(Fixed("SettingsPanel_33"));
        // With wxOpen false the button is hidden and gets no click handler.
        share->SetActive(GlobalData::wxOpen);
        if (GlobalData::wxOpen) m_ShowSharePanel->onClick += Listener::VoidDelegate::Handler(this, &SettingsPanel::ShowSharePanel);
    }
    if (mNotifySettingsButton) {
        if (engine::Transform* l = mNotifySettingsButton->transform()->Find("Label"))
            if (auto* label = l->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(Fixed("SettingsPanel_41"));
        mNotifySettingsButton->onClick += Listener::VoidDelegate::Handler(this, &SettingsPanel::ShowNotifySettingsPanel);
    }
    if (m_btnLogout) Listener::Get(m_btnLogout.get())->onClick += Listener::VoidDelegate::Handler(this, &SettingsPanel::onLogout);
    if (m_btnClose) Listener::Get(m_btnClose.get())->onClick += Listener::VoidDelegate::Handler(this, &SettingsPanel::onCloseHandler);
    // Comes after the share button is shown or hidden, so the grid is laid out with the final set
    // of active buttons.
    if (engine::Transform* t = myTransform->Find("RealPanel/RoleDetail/Buttons"))
        if (auto* grid = t->gameObject()->GetComponent<widgets::UIGrid>()) grid->Reposition();
}

void SettingsPanel::OnDestroy() {
    // Clears the reference only if it still points here; a newer panel may have taken it over
    // before this one is destroyed.
    if (_instance.get() == this) _instance = nullptr;
}

void SettingsPanel::ShowAccountInfoPanel() {
    if (m_AccountInfoPanel) m_AccountInfoPanel->gameObject()->SetActive(true);
}

void SettingsPanel::ShowGraphicsPanel() {
    if (!m_GraphicsPanel) return;
    // Init runs on each opening and before activation, so what it sets up is in place when the
    // panel appears.
    if (auto* graphics = m_GraphicsPanel->gameObject()->GetComponent<GraphicsPanel>()) graphics->Init();
    m_GraphicsPanel->gameObject()->SetActive(true);
}

void SettingsPanel::ShowInputCodePanel() {
    if (m_EncashPanel) m_EncashPanel->gameObject()->SetActive(true);
}

void SettingsPanel::ShowSharePanel(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenUI("WeChatShareUIPanel");
}

void SettingsPanel::ShowNotifySettingsPanel(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenUI("PushSettingsUIPanel");
}

// Only sends the request; the screen is not closed here.
void SettingsPanel::onLogout(engine::GameObject*) {
    RoleMsgSender::ReqRoleLogout(RoleData::Instance().GetRoleId());
}

void SettingsPanel::onCloseHandler(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI("SettingsPanel");
}

void SettingsPanel::RevertFadeTexture() {
    // The receiver is found by method name at run time, so renaming that method would not be
    // noticed by the compiler.
    if (m_EncashPanel) m_EncashPanel->gameObject()->SendMessage("RevertFadeTexture");
}

// ---- switches ----

void BaseFunctionSwitcher::Awake() {
    Listener::Get(gameObject())->onClick += Listener::VoidDelegate::Handler(this, [this](engine::GameObject*) { OnClick(); });
    // InitState has to come first, since applying reads m_IsOn and the widgets found there.
    // Applying also runs at creation without a click, so an ApplyIsOnState must tolerate a state
    // that has not changed.
    InitState();
    ApplyIsOnState();
}

void BaseFunctionSwitcher::OnClick() { DoSwitch(); }

void BaseFunctionSwitcher::DoSwitch() {
    m_IsOn = !m_IsOn;
    ApplyIsOnState();
}

// Gives an empty reference when the path or the component is missing; users of the result test it
// before use.
engine::Ref<widgets::UILabel> BaseFunctionSwitcher::FindLabel(const char* path) {
    engine::Transform* t = transform()->Find(path);
    return t ? engine::Ref<widgets::UILabel>(t->gameObject()->GetComponent<widgets::UILabel>()) : nullptr;
}

engine::Ref<widgets::UISprite> BaseFunctionSwitcher::FindSprite(const char* path) {
    engine::Transform* t = transform()->Find(path);
    return t ? engine::Ref<widgets::UISprite>(t->gameObject()->GetComponent<widgets::UISprite>()) : nullptr;
}

void BaseFunctionSwitcher::ShowMark(const engine::Ref<widgets::UISprite>& mark,
                                    const engine::Ref<widgets::UILabel>& label, const char* onKey,
                                    const char* offKey) {
    if (label) label->set_text(Fixed(m_IsOn ? onKey : offKey));
    if (mark) {
        mark->set_spriteName(m_IsOn ? "xitong_27" : "xitong_21");
        // Follows the name change because the size is taken from the sprite now selected.
        mark->MakePixelPerfect();
    }
}

void VolumeSwitcher::InitState() {
    // Despite its name, this value serves as an on/off flag here, not as a level.
    m_IsOn = CommonData::Instance().get_m_fMusicVolume();
    m_MarkSprite = FindSprite("Mark");
    m_InfoLabel = FindLabel("Label");
}

void VolumeSwitcher::ApplyIsOnState() {
    CommonData& data = CommonData::Instance();
    if (m_IsOn) {
        // At creation m_IsOn was just read from the store, so the two are equal and the music is
        // not restarted. After a click from off to on they differ, and the track for the loaded
        // level starts.
        if (data.get_m_fMusicVolume() != m_IsOn) {
            data.set_m_fMusicVolume(true);
            if (AudioManager* audio = AudioManager::get_Instance())
                audio->PlayBgMusic(engine::Application::loadedLevelName(), true);
        }
    } else {
        // StopBgMusic acts only while the stored switch still reads on.
        if (AudioManager* audio = AudioManager::get_Instance()) audio->StopBgMusic();
        // Has to stay after StopBgMusic: with the flag cleared first, the music would play on.
        data.set_m_fMusicVolume(false);
    }
    ShowMark(m_MarkSprite, m_InfoLabel, "SettingsPanel_5", "SettingsPanel_6");
}

void FightVolumeSwitcher::InitState() {
    // Turns a level into on or off: 0.5 counts as on, 0.05 as off. The apply that follows in Awake
    // writes back 1 or 0, so intermediate levels do not survive the creation of this switch.
    m_IsOn = CommonData::Instance().get_m_fSoundVolume() > 0.1f;
    m_MarkSprite = FindSprite("Mark");
    m_InfoLabel = FindLabel("Label");
}

void FightVolumeSwitcher::ApplyIsOnState() {
    CommonData::Instance().set_m_fSoundVolume(m_IsOn ? 1.0f : 0.0f);
    ShowMark(m_MarkSprite, m_InfoLabel, "SettingsPanel_7", "SettingsPanel_8");
}

void LockJoystickSwitcher::InitState() {
    lockMark = FindSprite("Sprite_lock");
    unlockMark = FindSprite("Sprite_unlock");
    describeLabel = FindLabel("Label");
    m_IsOn = CommonData::Instance().get_m_lockJoystick();
    SwitchState(m_IsOn);
}

// Changes only the display; storing the choice is left to ApplyIsOnState. The two marks are
// complementary, so one of them is shown at a time.
void LockJoystickSwitcher::SwitchState(bool _lock) {
    if (lockMark) lockMark->gameObject()->SetActive(_lock);
    if (unlockMark) unlockMark->gameObject()->SetActive(!_lock);
    if (describeLabel) describeLabel->set_text(Fixed(_lock ? "SettingsPanel_37" : "SettingsPanel_38"));
}

void LockJoystickSwitcher::ApplyIsOnState() {
    SwitchState(m_IsOn);
    // QLXJoystick::UpdateDelta reads this flag during each drag, so the change takes effect
    // without telling the joystick.
    CommonData::Instance().set_m_lockJoystick(m_IsOn);
}

void AccountInfoSwitcher::InitState() {
    m_IsOn = false;
    m_InfoLabel = FindLabel("Label");
    if (m_InfoLabel) m_InfoLabel->set_text(Fixed("SettingsPanel_10"));
}

// Ignores m_IsOn, which still flips on each click, so every click opens the panel and none closes
// it.
void AccountInfoSwitcher::ApplyIsOnState() {
    if (SettingsPanel* panel = SettingsPanel::Instance()) panel->ShowAccountInfoPanel();
}

void EffectSwitcher::InitState() {
    m_IsOn = false;
    m_InfoLabel = FindLabel("Label");
    if (m_InfoLabel) m_InfoLabel->set_text(Fixed("SettingsPanel_18"));
}

// Works as an opener in either state, like AccountInfoSwitcher.
void EffectSwitcher::ApplyIsOnState() {
    if (SettingsPanel* panel = SettingsPanel::Instance()) panel->ShowGraphicsPanel();
}

void InputCodeSwitcher::InitState() {
    // Hiding the object does not end the method: the label is still filled in, and the base Awake
    // still applies the state afterwards.
    if (!GlobalData::exchangeOpen) gameObject()->SetActive(false);
    m_IsOn = false;
    m_InfoLabel = FindLabel("Label");
    if (m_InfoLabel) m_InfoLabel->set_text(Fixed("SettingsPanel_9"));
}

// Called once from Awake, when the sub-panel is normally not bound yet, and then on each click.
void InputCodeSwitcher::ApplyIsOnState() {
    if (SettingsPanel* panel = SettingsPanel::Instance()) panel->ShowInputCodePanel();
}

// ---- AccountInfoPanel ----

void AccountInfoPanel::Awake() { InitAccountInfo(); }

void AccountInfoPanel::InitAccountInfo() {
    // A failure in a lookup or in the credential store is logged instead of escaping from Awake.
    // The steps after it are skipped, so the close handler may then be unattached.
    try {
        engine::Transform* t = transform()->Find("RealPanel/Account/Label");
        m_AccountLabel = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
        t = transform()->Find("RealPanel/Pwd/Label");
        m_PasswordLabel = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
        t = transform()->Find("Texture");
        m_CloseBtn = t ? Listener::Get(t->gameObject()) : nullptr;
        // The part that is scaled. Awake runs before the first OnEnable, so it is already bound
        // when ScaleIn first needs it.
        m_UITrans = transform()->Find("RealPanel");
        // Empty when no account is stored, which also leaves the password mask empty.
        const std::string account = engine::PlayerPrefs::GetString("Account");
        if (m_AccountLabel) m_AccountLabel->set_text(account);
        // A fixed mask for the password remembered with the account (none without an account
        // or without a password in the credential store): the password only decides whether
        // the mask is shown and is neither shown nor logged.
        const bool remembered = !account.empty() && !LocalStoreManager::Instance().GetPassword().empty();
        if (m_PasswordLabel) m_PasswordLabel->set_text(remembered ? kPasswordMask : "");
        if (m_CloseBtn) m_CloseBtn->onClick += Listener::VoidDelegate::Handler(this, &AccountInfoPanel::OnCloseBtnClick);
    } catch (const std::exception& e) {
        Logger::LogError(std::string("[AccountInfoPanel]-") + e.what());
    }
}

// Runs on every activation, so whoever shows this panel only has to activate it.
void AccountInfoPanel::OnEnable() { SettingsSubPanel::ScaleIn(m_UITrans.get()); }

void AccountInfoPanel::OnCloseBtnClick(engine::GameObject*) {
    // The scaled part is a child, while the object to hide is this panel itself. It stays active
    // until the timer fires, so the shrinking can be seen.
    SettingsSubPanel::ScaleOut(m_UITrans.get(), gameObject(), "CloseAccountInfoUI");
}

}  // namespace game
