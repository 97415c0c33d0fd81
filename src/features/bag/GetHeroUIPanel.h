#pragma once
// GetHeroUIPanel: the reveal of a newly gained hero (prefab "UI/Panel/GetHeroUIPanel"). The draw
// reveal (InitHero): a flash over the hero's cell, the headline, the two boards (name and
// description; force, intelligence, troops and the stars one by one); the card reveal (Init).
// The draw reveal also shows the hero's model (its entry clip, then its idle loop) and plays its
// voice. Every effect draws above the widgets (render queue 9000 on its direct children). The
// close and continue buttons close it once `effectTime` has passed after an effect; closing
// resumes the chest result, stops the reveal's sound and calls the handler the opener
// registered, once.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"

namespace engine {
class Animation;
}
namespace widgets {
class UILabel;
}

namespace game {

class GetHeroUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "GetHeroUIPanel";
    using ClickCloseHandle = std::function<void()>;

    static GetHeroUIPanel* Instance();

    void Awake() override;
    void OnDestroy() override;
    void Deserialize(const engine::Properties& properties) override;

    // The draw reveal of hero `heroNo` (star: a stone item "38..."; num its count), the cell
    // `index` of a ten draw or the single draw's cell.
    void InitHero(int32_t heroNo, bool star, uint8_t num, int32_t index, bool single);
    // The card reveal: the card effect with the hero's card (star flag, colour frame) shown
    // after showCardDelay; a tap on the card closes the reveal.
    void Init(int32_t heroNo, bool star, int32_t colour, int32_t unused);
    // A null handler keeps the registered one.
    void SetCloseEvent(ClickCloseHandle handler);
    void Close(engine::GameObject* go);
    void EffectShowEnd();
    // Where the flash over the hero's cell goes.
    static engine::Vector3 FlashPosition(int32_t index, bool single);

    // Found by name in Awake: "CloseBtn", "ContinueBtn", "Bg", "Left", "Right", "Effects",
    // "Hero", "Title"; the two times are the prefab's.
    engine::Ref<engine::GameObject> closeBtn, continuBtn, bg, Left, Right;
    engine::Ref<engine::Transform> effectParent, heroParent;
    engine::Ref<widgets::UILabel> titleLabel;
    float showCardDelay = 0.0f;
    float effectTime = 4.0f;

    int32_t mHeroNo = 0;
    bool mStar = false;
    uint8_t mNum = 0;
    bool closeBound = false;
    // The card of the card reveal (hidden until ShowCardData; a tap closes the reveal).
    engine::Ref<engine::Transform> commonCard;
    // The hero's model under heroParent (ShowHeroModle), its animation and entry clip.
    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::Animation> ani;
    std::string action;

private:
    void ShowEffect(const char* name, bool onLeft, const engine::Vector3& at);
    void ShowAllPanel();
    // The left board's name background: "name_bg" + the race, with its alpha-channel material.
    void ShowNameBg(int32_t race);
    engine::Coroutine PlayEffect2();
    engine::Coroutine WaitShowPanel(int stars);
    // 1.6 s into the draw reveal: the model with its entry clip, the hero's voice, then
    // CheckIsPlaying every 0.05 s from 1 s on, which turns to the idle clip once the entry ends.
    engine::Coroutine ShowHeroModle();
    void CheckIsPlaying();
    void ShowCardData();
    ClickCloseHandle clickCloseHandleEvent;
};

}  // namespace game
