#pragma once
// GameCountDownPanel: the count-down before a battle (form 1: a number or the starting sprite,
// each step popping from double size in 0.3 s) and the title of a scene or stage sliding in
// (form 2: the title from the right, its bar from the left, both in 1 s). Panel
// "GameCountDownPanel": callers open it through UIMgr, then Init and CountDown.
//
// Children: "RealPanel" with "Label" (the number) and "kaizhan" (the sprite); "CarbonPanel"
// with "Label" (the title), "Label/Label_bg" (its shadow) and "bk/bk" (the bar, optionally with
// a child "bk" of the same width).
#include <array>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class GameCountDownPanel : public engine::Behaviour {
public:
    static constexpr int kCountDownForm = 1;
    static constexpr int kTitleForm = 2;
    static constexpr int kBarMargin = 150;  // bar width = title width / 2 + this
    static constexpr float kPopSeconds = 0.3f;

    engine::Ref<widgets::UILabel> m_countDownTimeLabel;
    engine::Ref<widgets::UISprite> m_countDownTimeSprite;
    engine::Ref<engine::GameObject> m_Type1_RootObject;
    engine::Ref<engine::GameObject> m_Type2_RootObject;
    engine::Ref<widgets::UILabel> m_Type2Label;
    engine::Ref<widgets::UILabel> m_Type2Label_bg;
    engine::Ref<widgets::UISprite> m_Type2Sprite;
    bool showSprite = false;
    float m_SliderDuration = 1.0f;
    // Start and end of the title, start and end of the bar (local positions).
    std::array<engine::Vector3, 4> m_Positions{engine::Vector3(2000, 0, 0), engine::Vector3(0, 0, 0),
                                               engine::Vector3(-2000, 0, 0), engine::Vector3(0, 0, 0)};

    // The open panel's component (looked up after opening), or nullptr.
    static GameCountDownPanel* get_Instance();

    // Prepares form 1 (count-down, showing the sprite instead of the number with showSprite)
    // or form 2 (the title showText sliding in); other forms only bind the children.
    void Init(int showType, bool showSprite, const std::string& showText);
    // One count-down step: the number (or the sprite) pops from double size. Before any Init
    // the children are bound first, so the number shows.
    void CountDown(int time);

    void OnDestroy() override;

private:
    void FindChildren();
    void StartSliderIn();
};

}  // namespace game
