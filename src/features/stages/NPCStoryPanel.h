#pragma once
// NPCStoryPanel: the conversation of a city NPC (prefab "NPCStoryPanel"). Every line advances
// by a tap on "Collider"; the bottom bar comes in after Init (sliding bars of 1.0 s when the
// point asks), the last tap slides it out (when asked) and ends: the other panels show again,
// the tutorial's mask comes back when this panel hid it, a running fight resumes, the close
// call-back runs once and the panel closes (with endClosePanel). No end button, no timer, no voice. Taps after the end has
// begun are ignored; bar movements other than 0 to 2 are logged and act as 0.
#include <any>
#include <cstdint>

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

class NPCStoryPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "NPCStoryPanel";
    using StoryCloseHandle = engine::Delegate<void(std::any)>;
    static constexpr float kMoveDuration = 1.0f;

    NPCStoryPanel();

    StoryCloseHandle DelegateStoryCloseHandle;
    StoryPointInfo pointInfo;  // a copy of the point shown
    bool hasPoint = false;
    int32_t convIndex = 0;
    std::any mParam;  // handed to the close call-back
    bool endClosePanel = false;
    bool m_IsCallingEnd = false;
    bool needRevertUserGuideMask = false;
    int32_t m_CurrentShift = 0;
    int32_t m_CurrentOpType = 0;
    bool m_IsUIElementsReady = false;

    engine::Ref<engine::GameObject> collider, bottom, heroLeft, heroRight, m_TopCover, m_BottomCover;
    engine::Ref<widgets::UILabel> convLeft, convRight, heroName, conversation;
    engine::Ref<widgets::UITexture> heroTex;

    // The open conversation, or null.
    static NPCStoryPanel* Instance();

    void Init(const StoryPointInfo& info, bool bShowBackTexture, const StoryInfo* storyInfo, std::any param,
              bool endClosePanel, bool bShowEffect, bool bShowEnd, uint8_t type);
    void OnNextConversation(engine::GameObject* go);
    void TryEndConversation(engine::GameObject* go);
    void EndConversation(engine::GameObject* go);
    void UpdateConversation(const StoryConversationInfo& info);
    void StartShowIn(int32_t type);
    void StartShowOut(int32_t type);
    void MoveShiftFormAToB(int32_t shiftA, int32_t shiftB);
    void MoveToPosistion();
    void ShowInFinished();
    void ShowOutFinished();
    // Ends the conversation at once (the call-back once, then the panel closes).
    void Close() { EndConversation(nullptr); }
    bool ended() const { return ended_; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Coroutine ShowBottom(float time);
    void FindShowInOutObject();
    void OnMoveDoneMessage(const std::string&) { MoveToPosistion(); }
    bool ended_ = false;
};

}  // namespace game
