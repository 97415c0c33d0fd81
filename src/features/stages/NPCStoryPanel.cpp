/*
 * Plays a conversation line by line and restores the screen behind it. Awake finds the widgets and
 * must run before Init, which copies the story point, shows the first line and starts ShowBottom;
 * taps then go through OnNextConversation until the lines run out. Bar movements report back by
 * message to MoveToPosistion, where m_CurrentOpType tells a finished slide-in (0) from a slide-out
 * (1). m_IsCallingEnd blocks input once the end has begun, and ended_ makes the several routes
 * into EndConversation take effect once.
 */
#include "features/stages/NPCStoryPanel.h"

#include <utility>

#include "battle/flow/FightMain.h"
#include "battle/flow/MessageDispatcher.h"
#include "features/stages/PanelChildren.h"
#include "features/stages/UG_Main.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "startup/GlobalData.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NPCStoryPanel);

using engine::GameObject;
using engine::Vector3;

namespace {

engine::Ref<NPCStoryPanel> gInstance;

}  // namespace

using panel::SetActive;

NPCStoryPanel* NPCStoryPanel::Instance() { return gInstance.get(); }

// The string is a message name, so its odd spelling has to match the sender's.
NPCStoryPanel::NPCStoryPanel() { RegisterMessage("MoveToPosistion", &NPCStoryPanel::OnMoveDoneMessage); }

void NPCStoryPanel::Awake() {
    gInstance = this;
    engine::Transform* t = transform();
    auto child = [t](const char* path) { return panel::Child(t, path); };
    auto labelAt = [t](const char* path) { return panel::ChildComponent<widgets::UILabel>(t, path); };
    collider = child("Collider");
    bottom = child("Bottom");
    heroLeft = child("Bottom/AnchorBottomLeft/Hero");
    heroRight = child("Bottom/AnchorBottomRight/Hero");
    convLeft = labelAt("ShowInOut/Bottom/Sprite/ConvLeft");
    convRight = labelAt("ShowInOut/Bottom/Sprite/ConvRight");
    if (collider) {
        widgets::UIEventListener::Get(collider.get())->onClick =
            widgets::UIEventListener::VoidDelegate::Handler(this, &NPCStoryPanel::OnNextConversation);
    }
    FindShowInOutObject();
}

void NPCStoryPanel::FindShowInOutObject() {
    const story::CoverBars bars = story::FindCoverBars(transform());
    m_TopCover = bars.top;
    m_BottomCover = bars.bottom;
    m_IsUIElementsReady = bars.ready();
    SetActive(m_TopCover.get(), false);
}

void NPCStoryPanel::OnDestroy() {
    // Only the registered panel clears the pointer; a newer one that has already taken the place
    // stays reachable through Instance.
    if (gInstance.get() == this) gInstance = nullptr;
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    DelegateStoryCloseHandle = nullptr;
    mParam.reset();
}

void NPCStoryPanel::Init(const StoryPointInfo& info, bool, const StoryInfo*, std::any param, bool closePanel, bool,
                         bool, uint8_t) {
    mParam = std::move(param);
    endClosePanel = closePanel;
    UG_Main* guide = UG_Main::get_Instance();
    // The flag is set only when the guide was really visible, so the end does not bring up a mask
    // that was not showing before.
    if (guide && guide->m_CameraObject && guide->m_CameraObject->activeInHierarchy()) {
        guide->JustHideMarsk();
        needRevertUserGuideMask = true;
    }
    pointInfo = info;
    hasPoint = true;
    // Both values are checked here, before ShowBottom and TryEndConversation read them from the
    // copy.
    pointInfo.ShowIn = story::BarMove(pointInfo.ShowIn, kPanelName, "ShowIn");
    pointInfo.ShowOut = story::BarMove(pointInfo.ShowOut, kPanelName, "ShowOut");
    // An empty list shows no line, and convIndex stays 0, so the first tap ends the conversation.
    if (!pointInfo.storyConvList.empty()) UpdateConversation(pointInfo.storyConvList[static_cast<size_t>(convIndex)]);
    SetActive(bottom.get(), false);
    StartCoroutine(ShowBottom(0.0f));
    if (UIMgr* ui = UIMgr::Instance()) ui->HideAllUIExcept(kPanelName);
}

engine::Coroutine NPCStoryPanel::ShowBottom(float time) {
    if (time > 0.0f) co_await engine::WaitForSeconds(time);
    story::ShowBottomBelow(bottom.get());
    if (pointInfo.ShowIn != 0) {
        StartShowIn(pointInfo.ShowIn);
    } else {
        // Without a slide-in no movement reports back, so a short timer raises the bottom bar
        // instead.
        Invoke(&NPCStoryPanel::ShowInFinished, 0.1f);
    }
}

void NPCStoryPanel::MoveShiftFormAToB(int32_t a, int32_t b) {
    if (!m_IsUIElementsReady) return;
    m_CurrentShift = story::MoveCoverBars(m_TopCover.get(), m_BottomCover.get(), a, b, kMoveDuration, gameObject());
}

void NPCStoryPanel::MoveToPosistion() {
    if (!m_IsUIElementsReady) return;
    // The same message closes both movements, so the type must be set before the bars start to
    // move.
    if (m_CurrentOpType == 1) {
        EndConversation(nullptr);
    } else if (m_CurrentOpType == 0) {
        ShowInFinished();
    }
}

void NPCStoryPanel::StartShowIn(int32_t type) {
    m_CurrentOpType = 0;
    if (const auto shift = story::ShowInShift(type)) MoveShiftFormAToB(shift->from, shift->to);
}

void NPCStoryPanel::ShowInFinished() {
    // The timer or a slide-in can finish after the last tap; raising the bar then would bring it
    // back during the end.
    if (m_IsCallingEnd) return;
    story::RaiseBottom(bottom.get());
}

void NPCStoryPanel::StartShowOut(int32_t type) {
    m_CurrentOpType = 1;
    SetActive(bottom.get(), false);
    if (const auto shift = story::ShowOutShift(type)) MoveShiftFormAToB(shift->from, shift->to);
}

void NPCStoryPanel::ShowOutFinished() { EndConversation(nullptr); }

void NPCStoryPanel::UpdateConversation(const StoryConversationInfo& info) {
    GameObject* group = nullptr;
    // Text and portrait sit on opposite sides: a non-zero speaker has the portrait right and the
    // text left, speaker 0 the reverse. The other side is switched off, as the previous line may
    // have used it.
    if (info.speaker != 0) {
        SetActive(heroLeft.get(), false);
        SetActive(convRight.get(), false);
        SetActive(convLeft.get(), true);
        group = heroRight.get();
        conversation = convLeft;
    } else {
        SetActive(heroRight.get(), false);
        SetActive(convLeft.get(), false);
        SetActive(convRight.get(), true);
        group = heroLeft.get();
        conversation = convRight;
    }
    SetActive(group, true);
    const story::SpeakerSlot slot = story::FindSpeakerSlot(group, info.HeadTexRotate);
    heroTex = slot.tex;
    heroName = slot.name;
    const story::Speaker speaker = story::SpeakerOf(info, mParam, true, false);
    if (heroName) heroName->set_text(speaker.name);
    story::ShowPortrait(heroTex.get(), speaker.art, false);
    if (conversation) conversation->set_text(info.content);
    ++convIndex;
}

void NPCStoryPanel::OnNextConversation(GameObject*) {
    // A tap before Init has no point to read from.
    if (!hasPoint || m_IsCallingEnd) return;
    if (convIndex >= static_cast<int32_t>(pointInfo.storyConvList.size())) {
        TryEndConversation(nullptr);
    } else {
        UpdateConversation(pointInfo.storyConvList[static_cast<size_t>(convIndex)]);
    }
}

void NPCStoryPanel::TryEndConversation(GameObject*) {
    if (m_IsCallingEnd) return;
    m_IsCallingEnd = true;
    // Without both cover bars no bar movement would ever report its end: end at once.
    if (pointInfo.ShowOut != 0 && m_IsUIElementsReady) {
        StartShowOut(pointInfo.ShowOut);
    } else {
        EndConversation(nullptr);
    }
}

void NPCStoryPanel::EndConversation(GameObject*) {
    if (ended_) return;
    ended_ = true;
    // Set here too, because Close can arrive without TryEndConversation; later taps and a pending
    // ShowInFinished are then ignored.
    m_IsCallingEnd = true;
    UIMgr* ui = UIMgr::Instance();
    if (ui && endClosePanel) ui->CloseUI(kPanelName);
    if (ui) ui->ShowAllUI();
    if (needRevertUserGuideMask) {
        if (UG_Main* guide = UG_Main::get_Instance()) guide->JustActiveMarsk();
        needRevertUserGuideMask = false;
    }
    if (FightMain* root = FightMain::s_instance()) {
        root->set_m_bFightingIsPausing(false);
        MessageDispatcher::Instance().FirePauseOrResumeFight(2);
    }
    // Runs last, when the panels, the mask and the fight are restored, so whatever the call-back
    // opens or pauses is not undone by the steps above.
    story::CallClose(DelegateStoryCloseHandle, mParam);
}

}  // namespace game
