#pragma once
// FloatStoryPanel: a small speaker box (prefab "FloatStoryPanel") that slides in at the bottom
// right over a running fight, one line at a time; the fight is not paused and no tap is needed.
// A line slides in over 0.5 s, stays floor(Time x 50) fixed-rate updates (at least one, so a
// line under 0.02 s still leaves), and slides out over 0.5 s before the next. During the lines
// the battle HUD's sub-panel of the fight type is hidden (defence fights 10 and 12, mutual
// attacks 11 and 13); after the last line the panel closes, calls back once and shows it again.
// With a screen object missing the panel logs "Lost UI Elements in this Panel" and shows nothing.
#include <any>
#include <cstdint>

#include "features/stages/StoryLines.h"
#include "platform/engine/FixedUpdate.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "tables/StageRows.h"

namespace widgets {
class UILabel;
class UITexture;
}  // namespace widgets

namespace game {

class FloatStoryPanel : public engine::FixedBehaviour {
public:
    static constexpr const char* kPanelName = "FloatStoryPanel";
    using StoryCloseHandle = engine::Delegate<void(std::any)>;
    static constexpr int32_t LIFECOUNT = 80;
    static constexpr float m_SliderDuration = 0.5f;
    static const engine::Vector3 m_Positions[2];

    FloatStoryPanel();

    StoryCloseHandle DelegateStoryCloseHandle;
    StoryPointInfo pointInfo;
    bool hasPoint = false;
    int32_t convIndex = 0;
    std::any mParam;
    int32_t m_CurConfigLiftCount = LIFECOUNT;
    int32_t m_CurLifeCount = 0;
    bool m_InPosition = false;
    bool m_UIElementsReady = false;

    engine::Ref<engine::Transform> mTrans;
    engine::Ref<engine::GameObject> m_UIObject, m_EffectObject;
    engine::Ref<widgets::UITexture> heroTex;
    engine::Ref<widgets::UILabel> heroName, conversation;

    void Init(const StoryPointInfo& info, bool bShowBackTexture, const StoryInfo* storyInfo, std::any param,
              bool endClosePanel, bool bShowEffect, bool bShowEnd, uint8_t type);
    void OnNextConversation(engine::GameObject* go);
    void UpdateConversation(const StoryConversationInfo& info);
    void SliderIn();
    void SliderOut();
    void OnSliderInFinished();
    void OnSliderOutFinished();
    void EndConversation(engine::GameObject* go);
    void SetOtherPanel(bool bVisible);

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void FindUIElements();
    void OnSliderInMessage(const std::string&) { OnSliderInFinished(); }
    void OnSliderOutMessage(const std::string&) { OnSliderOutFinished(); }
    bool ended_ = false;
};

}  // namespace game
