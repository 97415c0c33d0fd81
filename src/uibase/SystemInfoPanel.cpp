/*
 * Fills a dialog, wires its buttons and runs the caller's handler once the dialog has been closed.
 * Init finds the children on its first call and stores the handlers and parameter; Start then
 * subscribes to the buttons Init found. A click comes back through OnClickHandler, which picks the
 * stored handler by the name of the clicked object. All closing goes through CloseUI, which tells
 * the DialogShowing hook before asking UIMgr to close the panel.
 */
#include "uibase/SystemInfoPanel.h"

#include "core/AudioType.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "uibase/PanelHooks.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SystemInfoPanel);

namespace {

SystemInfoPanel* gInstance = nullptr;

// Gives null when either the child or its component is absent; the users of these references test
// them, so a prefab may lack some parts.
template <class T>
T* ChildComponent(engine::Transform* root, std::string_view path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

widgets::UIEventListener* ChildListener(engine::Transform* root, std::string_view path) {
    engine::Transform* t = root->Find(path);
    return t ? widgets::UIEventListener::Get(t->gameObject()) : nullptr;
}

}  // namespace

SystemInfoPanel* SystemInfoPanel::get_Instance() {
    return gInstance;
}

void SystemInfoPanel::Awake() {
    gInstance = this;
}

void SystemInfoPanel::OnDestroy() {
    // The identity test matters when a newer dialog has already woken: the older one going away
    // must not clear the newer one's registration.
    if (gInstance == this && !engine::Application::quitRequested()) gInstance = nullptr;
}

SystemInfoPanel::~SystemInfoPanel() {
    // Kept through a quit, the instance still ends with the panel's memory.
    if (gInstance == this) gInstance = nullptr;
}

void SystemInfoPanel::FindChildren() {
    engine::Transform* root = transform();
    m_closeBtn = ChildListener(root, "RealPanel/Info/BtnClose");
    m_labelContent = ChildComponent<widgets::UILabel>(root, "RealPanel/Info/LabelContent");
    m_okBtn = ChildListener(root, "RealPanel/Info/ButtonEnter");
    m_okBtnLabel = ChildComponent<widgets::UILabel>(root, "RealPanel/Info/ButtonEnter/Label");
    m_cancelBtn = ChildListener(root, "RealPanel/Info/ButtonCancel");
    m_cancelBtnLabel = ChildComponent<widgets::UILabel>(root, "RealPanel/Info/ButtonCancel/Label");
    m_costTypeSp = ChildComponent<widgets::UISprite>(root, "RealPanel/Info/LabelContent/CostType");
}

void SystemInfoPanel::Init(const std::string& text, PromptHandler okHandler, std::any param,
                           const std::optional<std::string>& okStr, bool showCancel, PromptHandler cancleHandler,
                           const std::optional<std::string>& cancelStr) {
    // The content label stands for the whole lookup: once it is found, later calls reuse the
    // references, and while it is missing each call searches again.
    if (!m_labelContent) FindChildren();
    // The hero line-up screen hides its relation effects under a dialog.
    if (PanelHooks::DialogShowing) PanelHooks::DialogShowing(true);
    if (m_labelContent) m_labelContent->set_text(text);
    m_promptHandler = std::move(okHandler);
    m_promptCancleHandler = std::move(cancleHandler);
    m_param = std::move(param);
    if (okStr && m_okBtnLabel) m_okBtnLabel->set_text(*okStr);
    if (showCancel) {
        // Index 1 is the right-hand place (x = 120) for OK and index 0 the left-hand one (x =
        // -120) for Cancel.
        if (m_okBtn) m_okBtn->transform()->set_localPosition(TWO_BTNS[1]);
        if (m_cancelBtn) {
            m_cancelBtn->transform()->set_localPosition(TWO_BTNS[0]);
            m_cancelBtn->gameObject()->SetActive(true);
        }
        if (cancelStr && m_cancelBtnLabel) m_cancelBtnLabel->set_text(*cancelStr);
    } else {
        // The layout is set in both branches because a reused dialog may have shown the other
        // number of buttons before.
        if (m_cancelBtn) m_cancelBtn->gameObject()->SetActive(false);
        if (m_okBtn) m_okBtn->transform()->set_localPosition(ONE_BTN);
    }
}

void SystemInfoPanel::Start() {
    using Handler = widgets::UIEventListener::VoidDelegate::Handler;
    // Subscribing here rather than in Init keeps a refilled dialog from answering one click twice.
    // The references come only from Init, so Init has to run before Start; a button still null
    // here gets no handler.
    if (m_closeBtn) m_closeBtn->onClick += Handler(this, &SystemInfoPanel::OnCloseHandler);
    if (m_okBtn) m_okBtn->onClick += Handler(this, &SystemInfoPanel::OnClickHandler);
    if (m_cancelBtn) m_cancelBtn->onClick += Handler(this, &SystemInfoPanel::OnClickHandler);
}

void SystemInfoPanel::SetCostType(const std::string& costType, const engine::Vector3& localPos) {
    if (!m_costTypeSp) return;
    m_costTypeSp->gameObject()->SetActive(true);
    m_costTypeSp->set_spriteName(costType);
    // The sprite name has to be set first, since the size is taken from the sprite in use.
    m_costTypeSp->MakePixelPerfect();
    m_costTypeSp->transform()->set_localPosition(localPos);
}

void SystemInfoPanel::SetContentLabelColor(const engine::Color& color) {
    if (m_labelContent) m_labelContent->set_color(color);
}

void SystemInfoPanel::ShowBtnClose() {
    // Does nothing before the first Init, because the reference is still null then.
    if (m_closeBtn) m_closeBtn->gameObject()->SetActive(true);
}

void SystemInfoPanel::OnClickHandler(engine::GameObject* go) {
    PlayUISound(AudioType_SecondClassUIButtonClick);
    if (!go) return;
    // The handler and parameter are taken first: a handler may show a dialog that reuses them.
    std::any param = m_param;
    // The choice rests on the object names, so renaming a button in the prefab would leave its
    // click with only the sound.
    if (go->name() == "ButtonEnter") {
        PromptHandler handler = m_promptHandler;
        // The OK path calls CloseUI directly, so OnDialogClosed is not raised for it.
        CloseUI();
        if (handler) handler(param);
    } else if (go->name() == "ButtonCancel") {
        PromptHandler handler = m_promptCancleHandler;
        // Cancel goes through the close handler, so OnDialogClosed subscribers run before the
        // cancel handler does.
        OnCloseHandler(go);
        if (handler) handler(param);
    }
}

void SystemInfoPanel::CloseUI() {
    // The hero line-up screen shows its relation effects again (not under the hero detail).
    if (PanelHooks::DialogShowing) PanelHooks::DialogShowing(false);
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI("SystemInfoPanel");
}

engine::Event<void()>& SystemInfoPanel::OnDialogClosed() {
    // The event is shared by all dialogs and outlives each of them, so a subscription stays until
    // it is removed.
    static engine::Event<void()> closed;
    return closed;
}

void SystemInfoPanel::OnCloseHandler(engine::GameObject*) {
    CloseUI();
    // A copy: a handler may unsubscribe.
    engine::Event<void()> handlers = OnDialogClosed();
    handlers();
}

}  // namespace game
