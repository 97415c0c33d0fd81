#pragma once
// The game's pieces inside a cut scene (CutSceneManager plays the sequence):
//
// - CutSceneUIPanel (prefab "CutSceneUIPanel"): its "AnchorTopRight/ButtonEnd" skips the
//   playing sequence to its Duration + 1.0 s (past the end, so the cut scene finishes).
// - CameraFade: a full-screen fade to black and back on the screen-fade overlay, living on its
//   own object "CameraFade" until the fade is over; then the call-back runs once and the overlay
//   and the object go. Times at or below 0 for both, or a fade-out below 0 after fading in,
//   call back at once and remove both, so no black screen or object is left behind.
// - Three sequence events, registered by name: CameraFadeEvent (a CameraFade when fired),
//   LightMapSwitchIndexEvent (the light-map index of every renderer under the scene's "Map",
//   one index when fired, another when it ends) and StoryPlayerEvent (a point of the current
//   stage's story in "StoryPanel", kept in step with the sequence by its lines' end times).
//   While the sequence pauses, resumes, stops or is scrubbed they do nothing of their own.
#include <any>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Object.h"
#include "platform/kits/Sequencer.h"

namespace game {

class StoryPanel;

class CutSceneUIPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> buttonEnd;
    void Awake() override;
    void Close(engine::GameObject* go);
};

class CameraFade : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "CameraFade";
    using CameraFadeEnd = engine::Delegate<void()>;

    CameraFade();

    float fadeInTime = 0.5f;
    float fadeOutTime = 0.5f;
    CameraFadeEnd cameraFadeEnd;

    static void Init(float fadeInTime, float fadeOutTime, CameraFadeEnd cameraFadeEnd);
    void fadeInEnd();
    void fadeOutEnd();

private:
    void OnFadeInMessage(const std::string&) { fadeInEnd(); }
    void OnFadeOutMessage(const std::string&) { fadeOutEnd(); }
    bool done_ = false;
};

class CameraFadeEvent : public kits::USEventBase {
public:
    float fadeInTime = 0.5f;
    float fadeOutTime = 0.5f;
    void FireEvent() override;
    void ProcessEvent(float) override {}
    void Deserialize(const engine::Properties& properties) override;
};

class LightMapSwitchIndexEvent : public kits::USEventBase {
public:
    int m_FireEvnet_LightMapIndex = 0;
    int m_EndEvent_LightMapIndex = 0;
    void FireEvent() override;
    void ProcessEvent(float) override {}
    void EndEvent() override;
    void Deserialize(const engine::Properties& properties) override;
};

class StoryPlayerEvent : public kits::USEventBase {
public:
    int pointNo = 0;
    std::vector<float> pointEndTimeLines;
    engine::Ref<StoryPanel> storyPanel;
    void FireEvent() override;
    void ProcessEvent(float) override {}
    void OnStoryCloseHandle(std::any obj);
    void Deserialize(const engine::Properties& properties) override;
};

}  // namespace game
