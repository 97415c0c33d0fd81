/*
 * Counts game time in Update until the delay has passed, then turns the indicator on and starts
 * one coroutine that ends in the time-out reports and the panel's own closing. Awake finds the
 * children and hides the indicator, so it has to run before the first Update. The progress time
 * doubles as the state: once it is past the delay, Update does nothing more.
 */
#include "uibase/ReconnectingPanel.h"

#include "core/CommonUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UILabel.h"
#include "uibase/PanelHooks.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ReconnectingPanel);

std::function<void(std::string_view)> ReconnectingPanel::reportGameSocketError;
std::function<void(std::string_view)> ReconnectingPanel::reportFightSocketError;
std::function<bool()> ReconnectingPanel::isPvpBattleRunning;

void ReconnectingPanel::Deserialize(const engine::Properties& properties) {
    delayTime = properties.GetFloat("delayTime", delayTime);
    autoCloseTime = properties.GetFloat("autoCloseTime", autoCloseTime);
}

void ReconnectingPanel::OnCloned(const engine::CloneContext& context) {
    // The references are mapped through the clone context so that a copy works on its own
    // children, not on those of its source.
    m_Transform = context.Map(m_Transform);
    m_Text = context.Map(m_Text);
    realPanel = context.Map(realPanel);
}

void ReconnectingPanel::Awake() {
    m_Transform = transform();
    if (engine::Transform* loading = transform()->Find("Loading")) {
        realPanel = loading->gameObject();
        loading->gameObject()->SetActive(false);
    }
    if (engine::Transform* text = transform()->Find("Loading/bg_2"))
        m_Text = text->gameObject()->GetComponent<widgets::UILabel>();
    // Over a running tutorial the indicator joins the tutorial's layer, so it shows above it.
    if (PanelHooks::TutorialCameraObjectShowing && PanelHooks::TutorialCameraObjectShowing())
        CommonUtils::SetLayer(gameObject(), engine::LayerMask::NameToLayer("UserGuide"));
}

void ReconnectingPanel::SetText(std::string_view text) {
    if (m_Text) m_Text->set_text(std::string(text));
}

void ReconnectingPanel::Update() {
    // With a delay of 1.0 and frames of 0.4 s the time goes 0.4, 0.8, 1.2: the third frame shows
    // the indicator, and from the fourth on this test returns at once.
    if (curProgressTime > delayTime) return;
    curProgressTime += engine::Time::deltaTime();
    if (curProgressTime >= delayTime) {
        ActiveLoadingTexture();
        // Once shown it stays past its delay, so a time landing exactly on delayTime does not
        // start a second give-up wait next frame.
        if (curProgressTime <= delayTime) curProgressTime = delayTime + 1.0f;
    }
}

void ReconnectingPanel::ActiveLoadingTexture() {
    if (realPanel && !realPanel->activeSelf()) realPanel->SetActive(true);
    // The give-up wait starts even when no "Loading" child was found, so a panel without its
    // visible part still times out.
    if (autoCloseTime > 0.1f) StartCoroutine(AutoClose(autoCloseTime));
}

engine::Coroutine ReconnectingPanel::AutoClose(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (reportGameSocketError) reportGameSocketError(kGameServerTimeOut);
    // The fight report needs both hooks set, and the battle is asked about only now, after the
    // wait, not when the panel opened.
    if (reportFightSocketError && isPvpBattleRunning && isPvpBattleRunning())
        reportFightSocketError(kPvpFightServerTimeOut);
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

void ReconnectingPanel::OnDestroy() {
    if (!engine::Application::quitRequested()) m_Transform = nullptr;
}

}  // namespace game
