#pragma once
// Components that prefab authors attach so that objects configure themselves, and the
// screen-fit service:
//   FixedTextShow      on a label: its text is the FixedText row of `fixedTextKey`
//   AudioEffectSource  on an effect with an AudioSource: the Sound row named by the object
//   AutoFitBG          on a full-screen background: UIMgr::OpenUI scales it to the screen
//   ScreenAutoManager  scales backgrounds designed for 1136 x 640 to the screen's aspect
//
// Prefab properties: FixedTextShow "fixedTextKey" (text), "doAwake" (bool, true).
#include <string>

#include "platform/engine/Behaviour.h"

namespace game {

class FixedTextShow : public engine::Behaviour {
public:
    std::string fixedTextKey;
    bool doAwake = true;

    // Applies the caption again (screens that wrote their own text into the label restore it).
    void Reset();
    // Leaves the label alone from now on (a later Awake or Reset does nothing).
    void DonotAwake() { doAwake = false; }

    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;
};

class AudioEffectSource : public engine::Behaviour {
public:
    void Awake() override;
};

class AutoFitBG : public engine::Behaviour {
public:
    void Scale();  // ScreenAutoManager::Instance().AutoFitWidthBG(this object)
};

class ScreenAutoManager {
public:
    static constexpr int StandWidth = 1136;
    static constexpr int StandHeight = 640;

    // Created on first use; takes the screen size then (once per run).
    static ScreenAutoManager& Instance();
    // Forgets the instance so the next Instance() reads the screen again (tests).
    static void Reset();

    float sw = 0;                 // screen width, pixels
    float sh = 0;                 // screen height, pixels
    float selfPercent = 1.775f;   // the design aspect
    float m_ScaleSize = 0.00001f; // cached scale; below 0.001 means not yet computed

    // 1 on screens wider than the design aspect, else (sw x 640 / 1136) / sh; cached.
    float GetScale();
    float ScaleSize() { return GetScale(); }
    // Scales go uniformly by the same rule, computed each time.
    void AutoFitWidthBG(engine::GameObject* go) const;

private:
    float Compute() const;
};

}  // namespace game
