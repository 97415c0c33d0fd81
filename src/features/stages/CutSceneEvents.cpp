/*
 * Supplies the skip button, the screen fade and the timed events that a cut scene fires. Each
 * event reads its settings in Deserialize and acts in FireEvent. A fade event only starts a
 * CameraFade, which then lives on its own object and moves from phase to phase through tween
 * completion messages. The story event opens the dialogue panel and hooks its closing, so that the
 * HUD is hidden again if the sequence is still there.
 */
#include "features/stages/CutSceneEvents.h"

#include <cmath>
#include <utility>

#include "battle/flow/CutSceneManager.h"
#include "battle/hud/FightPanel.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "features/stages/PassManager.h"
#include "features/stages/StoryPanel.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Tween.h"
#include "platform/widgets/UIEventListener.h"
#include "tables/StageRows.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CutSceneUIPanel);
ENGINE_REGISTER_COMPONENT(CameraFade);
ENGINE_REGISTER_COMPONENT(CameraFadeEvent);
ENGINE_REGISTER_COMPONENT(LightMapSwitchIndexEvent);
ENGINE_REGISTER_COMPONENT(StoryPlayerEvent);

// ---- CutSceneUIPanel ----

void CutSceneUIPanel::Awake() {
    // If the prefab lacks this path, buttonEnd stays null and no skip handler is attached.
    engine::Transform* t = transform()->Find("AnchorTopRight/ButtonEnd");
    buttonEnd = t ? t->gameObject() : nullptr;
    if (buttonEnd) {
        widgets::UIEventListener::Get(buttonEnd.get())->onClick =
            widgets::UIEventListener::VoidDelegate::Handler(this, &CutSceneUIPanel::Close);
    }
}

// Without a sequencer there is nothing to skip and the tap is ignored.
void CutSceneUIPanel::Close(engine::GameObject*) {
    engine::Ref<kits::USSequencer> seq = CutSceneManager::Instance().sequencer;
    if (!seq) return;
    seq->SkipTimelineTo(seq->Duration() + 1.0f);
}

// ---- CameraFade ----

CameraFade::CameraFade() {
    // The tweens report their end by these message names, so the strings must match the
    // "oncomplete" values in Init and fadeInEnd; otherwise the fade would stop halfway and never
    // clean up.
    RegisterMessage("fadeInEnd", &CameraFade::OnFadeInMessage);
    RegisterMessage("fadeOutEnd", &CameraFade::OnFadeOutMessage);
}

// With 0.5 and 0.5 the screen darkens for half a second, fadeInEnd starts the way back, and the
// call-back runs after about one second. With 0 and 0.5 it starts black and only clears.
void CameraFade::Init(float in, float out, CameraFadeEnd end) {
    kits::Tween::CameraFadeAdd();
    engine::GameObject* go = engine::GameObject::Create(kObjectName);
    CameraFade* fade = go->AddComponent<CameraFade>();
    // The times and the call-back are stored before any tween starts, because fadeInEnd and
    // fadeOutEnd read them from the component.
    fade->fadeInTime = in;
    fade->fadeOutTime = out;
    fade->cameraFadeEnd = std::move(end);
    if (in > 0.0f) {
        kits::Tween::CameraFadeTo(kits::Hash("amount", 1.0f, "time", in, "oncomplete", std::string("fadeInEnd"),
                                             "oncompletetarget", go));
    } else if (out > 0.0f) {
        kits::Tween::CameraFadeFrom(kits::Hash("amount", 1.0f, "time", out, "oncomplete", std::string("fadeOutEnd"),
                                               "oncompletetarget", go));
    } else {
        // Nothing to fade: finish now rather than leave the overlay and the object for ever.
        fade->fadeOutEnd();
    }
}

void CameraFade::fadeInEnd() {
    if (!(fadeOutTime > 0.0f)) {
        // A fade-out of 0 clears at once; below 0 it never would: either way the fade ends here.
        fadeOutEnd();
        return;
    }
    kits::Tween::CameraFadeTo(kits::Hash("amount", 0.0f, "time", fadeOutTime, "oncomplete",
                                         std::string("fadeOutEnd"), "oncompletetarget", gameObject()));
}

// Reached from a tween message or directly from Init or fadeInEnd; done_ lets only the first call
// through, so the call-back cannot run twice.
void CameraFade::fadeOutEnd() {
    if (done_) return;
    done_ = true;
    // Moved to a local first, so the member is already empty while the call-back runs. The overlay
    // and this object go only after it returns.
    CameraFadeEnd end = std::move(cameraFadeEnd);
    cameraFadeEnd = nullptr;
    if (end) end();
    kits::Tween::CameraFadeDestroy();
    engine::Destroy(gameObject());
}

// ---- sequence events ----

void CameraFadeEvent::Deserialize(const engine::Properties& p) {
    USEventBase::Deserialize(p);
    // The current value is the fallback, so a sequence that omits a key keeps the default of 0.5.
    fadeInTime = p.GetFloat("fadeInTime", fadeInTime);
    fadeOutTime = p.GetFloat("fadeOutTime", fadeOutTime);
}

void CameraFadeEvent::FireEvent() {
    // Outside play mode no fade object is created.
    if (!engine::Application::isPlaying()) return;
    CameraFade::Init(fadeInTime, fadeOutTime, nullptr);
}

void LightMapSwitchIndexEvent::Deserialize(const engine::Properties& p) {
    USEventBase::Deserialize(p);
    m_FireEvnet_LightMapIndex = p.GetInt("fireIndex", m_FireEvnet_LightMapIndex);
    m_EndEvent_LightMapIndex = p.GetInt("endIndex", m_EndEvent_LightMapIndex);
}

void LightMapSwitchIndexEvent::FireEvent() {
    if (engine::GameObject* map = engine::GameObject::Find("Map"))
        CommonUtilsDisplay::LoopHandleLightMapIndex(map->transform(), m_FireEvnet_LightMapIndex);
}

void LightMapSwitchIndexEvent::EndEvent() {
    // Without a "Map" object the index is left alone, but the base class still gets its EndEvent.
    if (engine::GameObject* map = engine::GameObject::Find("Map"))
        CommonUtilsDisplay::LoopHandleLightMapIndex(map->transform(), m_EndEvent_LightMapIndex);
    USEventBase::EndEvent();
}

void StoryPlayerEvent::Deserialize(const engine::Properties& p) {
    USEventBase::Deserialize(p);
    pointNo = p.GetInt("pointNo", pointNo);
    // Read only when present, so a missing key does not replace the current list.
    if (p.Has("pointEndTimeLines")) pointEndTimeLines = p.GetFloatArray("pointEndTimeLines");
}

void StoryPlayerEvent::FireEvent() {
    if (!engine::Application::isPlaying()) return;
    const StoryInfo* story = PassManager::Instance().getStoryInfo();
    if (!story) {
        Logger::LogError("StoryPlayerEvent: the stage has no story; point " + std::to_string(pointNo) + " opens nothing");
        return;
    }
    StoryPointInfo empty;
    // Starts at the empty point, so its address later tells that no number matched. The loop does
    // not stop at a match: if two points share a number, the last one is used.
    const StoryPointInfo* point = &empty;
    for (const StoryPointInfo& p : story->storyPointList)
        if (p.No == pointNo) point = &p;
    if (point == &empty)
        Logger::LogError("StoryPlayerEvent: story " + std::to_string(story->id) + " has no point " +
                         std::to_string(pointNo) + "; the dialogue waits for the cut scene's end");
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* panel = ui ? ui->OpenUI(StoryPanel::kPanelName) : nullptr;
    storyPanel = panel ? panel->gameObject()->GetComponent<StoryPanel>() : nullptr;
    if (!storyPanel) return;
    // The handler first, so that a point that ends at once still reaches it.
    storyPanel->DelegateStoryCloseHandle = StoryPanel::StoryCloseHandle(this, &StoryPlayerEvent::OnStoryCloseHandle);
    storyPanel->Init(point, point->Bg == 1, story, {}, true, false, false, 0, pointEndTimeLines);
}

void StoryPlayerEvent::OnStoryCloseHandle(std::any) {
    // The dialogue's end showed the HUD again and resumed the fight; the cut scene goes on.
    if (CutSceneManager::Instance().sequencer) {
        UIMgr* ui = UIMgr::Instance();
        engine::Transform* t = ui ? ui->GetOpenUI("FightPanel") : nullptr;
        if (FightPanel* hud = t ? t->gameObject()->GetComponent<FightPanel>() : nullptr) hud->Hide();
    }
    // Unhooked so that a later dialogue closing in the same panel does not call this event.
    if (storyPanel) storyPanel->DelegateStoryCloseHandle = nullptr;
}

}  // namespace game
