/*
 * Runs a screen fade as two alpha tweens chained by messages. StartFade opens the panel, stores
 * the settings and starts the tween to 1; its finish message reaches AlphaTweenReverse, which runs
 * the handler and starts the tween to 0, whose finish message reaches Close.
 */
#include "uibase/FadeUIPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Tweens.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FadeUIPanel);

namespace {
constexpr const char* kPanelName = "FadeUIPanel";
}

// The names registered here must equal the callWhenFinished strings set on the tweens, or the
// chain stops and the cover stays up.
FadeUIPanel::FadeUIPanel() {
    // The cover's tweens call back by message name when they finish.
    RegisterMessage("AlphaTweenReverse", &FadeUIPanel::OnMessageReverse);
    RegisterMessage("Close", &FadeUIPanel::OnMessageClose);
}

void FadeUIPanel::StartFade(PromptHandler handler, std::any param, float fadeInTime, float fadeOutTime) {
    UIMgr* mgr = UIMgr::Instance();
    if (!mgr) return;
    engine::Transform* panel = mgr->OpenUI(kPanelName);
    if (!panel) return;
    auto* fade = panel->gameObject()->GetComponent<FadeUIPanel>();
    if (!fade) return;
    // Stored before AlphaTweenForward, which reads fadeInTime at once.
    fade->fadeInTime = fadeInTime;
    fade->fadeOutTime = fadeOutTime;
    fade->handler = std::move(handler);
    fade->param = std::move(param);
    fade->AlphaTweenForward();
}

// Affects the running fade only until AlphaTweenReverse takes the handler.
void FadeUIPanel::SetHandler(PromptHandler newHandler, std::any newParam) {
    handler = std::move(newHandler);
    param = std::move(newParam);
}

void FadeUIPanel::AlphaTweenForward() {
    if (engine::Transform* t = transform()->Find("FadeTex")) fadeTextObj = t->gameObject();
    if (!fadeTextObj) return;
    widgets::TweenAlpha* tween = widgets::TweenAlpha::Begin(fadeTextObj.get(), fadeInTime, 1.0f);
    tween->eventReceiver = gameObject();
    tween->callWhenFinished = "AlphaTweenReverse";
}

void FadeUIPanel::AlphaTweenReverse() {
    if (handler) {
        // Cleared before it runs, so it runs once even if it starts another fade.
        PromptHandler run = std::move(handler);
        handler = nullptr;
        // Copied, because a handler that calls StartFade or SetHandler replaces param while its
        // argument is still in use.
        std::any arg = param;
        run(arg);
    }
    if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenUI(kPanelName);
    if (!fadeTextObj) return;
    widgets::TweenAlpha* tween = widgets::TweenAlpha::Begin(fadeTextObj.get(), fadeOutTime, 0.0f);
    tween->eventReceiver = gameObject();
    tween->callWhenFinished = "Close";
}

void FadeUIPanel::Close() {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
