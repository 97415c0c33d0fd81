#pragma once
// FadeUIPanel: a full-screen cover (panel "FadeUIPanel", child "FadeTex") that rises over
// fadeInTime, runs its handler once at full cover, comes to the front again (over whatever the
// handler opened), falls over fadeOutTime and closes.
#include <any>

#include "platform/engine/Behaviour.h"
#include "uibase/SystemInfoPanel.h"

namespace game {

class FadeUIPanel : public engine::Behaviour {
public:
    using PromptHandler = SystemInfoPanel::PromptHandler;

    engine::Ref<engine::GameObject> fadeTextObj;
    PromptHandler handler;
    std::any param;
    float fadeInTime = 0.5f;
    float fadeOutTime = 0.5f;

    // Opens the fade panel (no panel needed beforehand) and starts the cover rising.
    static void StartFade(PromptHandler handler, std::any param, float fadeInTime, float fadeOutTime);
    // Replaces the pending handler.
    void SetHandler(PromptHandler newHandler, std::any newParam);

    void AlphaTweenForward();
    void AlphaTweenReverse();
    void Close();

    FadeUIPanel();

private:
    void OnMessageReverse(const std::string&) { AlphaTweenReverse(); }
    void OnMessageClose(const std::string&) { Close(); }
};

}  // namespace game
