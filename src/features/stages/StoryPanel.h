#pragma once
// StoryPanel: the full-screen story dialogue (prefab "StoryPanel"). It plays one story point
// line by line: a portrait with a name on one side, the line's text and voice, an optional
// backdrop with an opening, and two cover bars that slide in and out. Lines advance by tap
// (Type 1), by their own time on the timer "StoryPanelNextConversation" (Type 2) or both
// (Type 3, where a tap also moves the playing cut scene to the end time of the line shown).
//
// Inside a fight it pauses the fight from Init to the end; wherever it plays it hides every
// other panel but the cut-scene panel and the battle HUD, and takes the HUD out of view. The end
// (last line passed or end button; once per panel) slides the bars out when the point asks,
// then restores the screens, resumes the fight and calls the close call-back, then the end
// event, each once.
//
// Rows are read, never written: the player's name goes into a copy of the line. A point of an
// unknown Type is logged and ends at once, except an empty point inside a playing cut scene,
// which waits for the cut scene to close the panel; bar movements other than 0 to 2 are
// logged and act as 0. Main thread only.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "features/stages/StoryLines.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "tables/StageRows.h"

namespace widgets {
class UILabel;
class UITexture;
}  // namespace widgets

namespace game {

class StoryPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "StoryPanel";
    static constexpr const char* kTimerName = "StoryPanelNextConversation";
    using StoryCloseHandle = engine::Delegate<void(std::any)>;
    using StoryEndEvent = engine::Delegate<void(int32_t)>;

    StoryPanel();

    // ---- state ----
    StoryPointInfo pointInfo;  // a copy of the point being played
    bool hasPoint = false;
    int32_t convIndex = 0;  // lines shown so far: the index of the next line
    std::any mParam;
    bool endClosePanel = false;
    bool showButtonEnd = false;
    std::vector<float> m_Type3Array;  // Type 3: the cut-scene time at which each line ends
    StoryCloseHandle DelegateStoryCloseHandle;
    StoryEndEvent m_EndEvent;
    int32_t m_UserGuideStateId = 0;
    bool m_IsCallingEnd = false;
    int32_t m_CurrentOpType = 0;  // 0 bars coming in, 1 going out
    int32_t m_CurrentShift = 0;
    bool m_IsUIElementsReady = false;
    static constexpr float m_MoveDuration = 0.8f;

    // ---- screen objects ----
    engine::Ref<engine::GameObject> collider, buttonEnd, bottom, heroLeft, heroRight, anchorLeft, anchorRight;
    engine::Ref<widgets::UILabel> convLabel_Left, convLabel_Right, label, conversation, heroName;
    engine::Ref<engine::GameObject> fade, labelFade, huajuan, textureBk;
    engine::Ref<engine::GameObject> m_TopCover, m_BottomCover;
    engine::Ref<widgets::UITexture> heroTex;
    engine::Ref<engine::GameObject> m_GameObject;

    // ---- operations ----
    void Init(const StoryPointInfo* info, bool bShowBackTexture, const StoryInfo* storyInfo, std::any param,
              bool endClosePanel, bool bShowEffect, bool bShowEnd, uint8_t type, std::vector<float> type3Array);
    void Init(const StoryPointInfo* info, const StoryInfo* storyInfo, uint8_t storyType, StoryEndEvent endEvent,
              int32_t storyId);
    void OnNextConversation(engine::GameObject* go);
    void TryEndConversation(engine::GameObject* go);
    void EndConversation(engine::GameObject* go);
    void UpdateConversation(const StoryConversationInfo& info);
    void StoryPanelNextConversation();
    void EnableClick();
    void DisableClick();
    void BgEffect(int32_t bgEffect);
    void OnUpdateScale(const engine::Vector2& v);
    void StartShowIn(int32_t type);
    void StartShowOut(int32_t type);
    void MoveShiftFormAToB(int32_t shiftA, int32_t shiftB);
    void MoveToMidPosition();
    void MoveToPosistion();
    void ShowInFinished();
    void ShowOutFinished();
    bool ended() const { return ended_; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Coroutine HideBack(float time);
    engine::Coroutine OnHideBackComplete(float time);
    engine::Coroutine ShowBottom(float time);
    void FindShowInOutObject();
    void OnUpdateScaleMessage(const std::string& text);
    void OnMoveDoneMessage(const std::string&) { MoveToPosistion(); }
    void SetClick(bool on);
    bool TimedType() const { return hasPoint && (pointInfo.Type == 2 || pointInfo.Type == 3); }

    bool ended_ = false;
    bool pausedFight_ = false;
};

}  // namespace game
