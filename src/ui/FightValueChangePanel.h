#pragma once
// FightValueChangePanel: the overlay (panel "FightValueChangePanel") that tells the player the
// deployed heroes' total fight value changed. ShowIfChange opens it, in the city only, when the
// total differs from what the HUD shows (or from the value an open panel is rolling to); the
// number rolls from the old value to the new one in red (rise) or green (fall), a small effect
// flies to the HUD's readout, the HUD is refreshed and the panel closes itself: the roll plus
// 1.8 s in all. The tutorial may hold it between the roll and the hide steps. Hiding it at any
// time closes it.
//
// Children: "Bottom/Show/Num" (digit cells "1", "2" ... with sprites, a UIGrid), "Bottom/Show/Bg",
// "Bottom/Show/Add", "Bottom/Show/Reduce", "Bottom/Show", "Bottom/Effect" (its first child holds
// the flying part "2"), "TopLeft/FightValuePos", "Bottom/UpEffect" (the children of its first
// child carry NcCurveAnimation).
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UISprite;
}

namespace game {

class FightValueChangePanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "FightValueChangePanel";
    static constexpr float kStepSeconds = 0.015f;  // one roll step

    engine::Ref<engine::Transform> fightValueTra;
    engine::Ref<widgets::UISprite> bgSp;
    engine::Ref<widgets::UISprite> addSp;
    engine::Ref<widgets::UISprite> reduceSp;
    engine::Ref<engine::GameObject> showObj;
    engine::Ref<engine::Transform> effect;
    engine::Ref<engine::Transform> effectEndPos;
    engine::Ref<engine::GameObject> upEffet;
    std::string curFightValue;
    int32_t lastFightValue = 0;
    bool isAdd = false;
    bool hasClosed = false;

    static void ShowIfChange();
    static FightValueChangePanel* Instance();

    // (Re)starts the show for a change from `last` to `fightValue`.
    void Init(int32_t fightValue, int32_t last);
    void HideUpEffect();
    void DoStartHideSteps();

    // The roll step: (new − old) / 100 rounded half away from zero, at least one unit.
    static int32_t RollStep(int32_t from, int32_t to);

    engine::Coroutine NumScroll();
    engine::Coroutine StartHideSteps();

    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    // Where the prefab puts the effect and its end marker: every (re)start centres them from
    // here, so a restart does not move them further each time.
    bool homesKept = false;
    engine::Vector3 effectHome, endHome;

    void FindChildObjs();
    void ResetUpEffect();
    void TweenUpEffect();
    // Digit cells 1..n: the first digits of `text` with sprites `prefix` + digit, the rest hidden.
    void ShowDigits(const std::string& text, const char* prefix);
    void CloseSelf();
};

}  // namespace game
