/*
 * Plays one story point: its lines appear one by one while the fight is paused and other panels
 * are hidden, then everything is restored and the opener is told. Awake must have collected the
 * children before Init copies the point, fills in the first line and starts the entrance. Taps or
 * a timer lead to the next line, and after the last one TryEndConversation slides the cover bars
 * out or goes straight to EndConversation. The bars report their arrival by a named message, and
 * m_CurrentOpType tells whether that finishes the entrance or the exit. m_IsCallingEnd blocks
 * further lines once the end has begun, and ended_ lets the final clean-up run once.
 */
#include "features/stages/StoryPanel.h"

#include <utility>

#include "battle/flow/CutSceneManager.h"
#include "battle/flow/FightMain.h"
#include "battle/hud/FightPanel.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "core/TimerManager.h"
#include "features/stages/PanelChildren.h"
#include "login/CreateSelectRolePanel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Tween.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIWidget.h"
#include "startup/GlobalData.h"
#include "platform/engine/Texture.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StoryPanel);

using engine::GameObject;
using engine::Vector3;

namespace {

bool FightExists() { return FightMain::s_instance() != nullptr; }

FightPanel* OpenFightPanel() {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* t = ui ? ui->GetOpenUI("FightPanel") : nullptr;
    return t ? t->gameObject()->GetComponent<FightPanel>() : nullptr;
}

// The completion arguments go along only when both a target and a message name are given; a null
// object is skipped.
void MoveLocal(GameObject* go, const Vector3& to, float time, GameObject* completeTarget, const char* onComplete) {
    if (!go) return;
    kits::TweenArgs args = kits::Hash("position", to, "islocal", true, "time", time);
    if (completeTarget && onComplete) {
        args = kits::Hash("position", to, "islocal", true, "time", time, "oncomplete",
                          std::string(onComplete), "oncompletetarget", completeTarget);
    }
    kits::Tween::MoveTo(go, args);
}

}  // namespace

using panel::SetActive;

StoryPanel::StoryPanel() {
    // Tweens call back by name, so these strings must match, letter for letter, the ones given to
    // the tweens in MoveCoverBars, MoveToMidPosition and BgEffect.
    RegisterMessage("MoveToPosistion", &StoryPanel::OnMoveDoneMessage);
    RegisterMessage("OnUpdateScale", &StoryPanel::OnUpdateScaleMessage);
}

void StoryPanel::Awake() {
    engine::Transform* t = transform();
    auto child = [t](const char* path) { return panel::Child(t, path); };
    auto labelAt = [t](const char* path) { return panel::ChildComponent<widgets::UILabel>(t, path); };
    m_GameObject = gameObject();
    collider = child("Collider");
    buttonEnd = child("AnchorTopRight/ButtonEnd");
    bottom = child("Bottom");
    heroLeft = child("Bottom/AnchorBottomLeft/Hero");
    heroRight = child("Bottom/AnchorBottomRight/Hero");
    anchorLeft = child("Bottom/AnchorBottomLeft/Sprite");
    anchorRight = child("Bottom/AnchorBottomRight/Sprite");
    convLabel_Left = labelAt("ShowInOut/Bottom/Sprite/ConvLeft");
    convLabel_Right = labelAt("ShowInOut/Bottom/Sprite/ConvRight");
    fade = child("Fade");
    label = labelAt("Bk/Label");
    labelFade = child("Bk/LabelFade");
    huajuan = child("Bk/HuaJuan");
    textureBk = child("Bk/TextureBK");
    if (buttonEnd) {
        // The end button goes directly to the ending, so the lines not yet shown are skipped.
        widgets::UIEventListener::Get(buttonEnd.get())->onClick =
            widgets::UIEventListener::VoidDelegate::Handler(this, &StoryPanel::TryEndConversation);
    }
    FindShowInOutObject();
}

void StoryPanel::FindShowInOutObject() {
    const story::CoverBars bars = story::FindCoverBars(transform());
    m_TopCover = bars.top;
    m_BottomCover = bars.bottom;
    // While this is false the bar moves below do nothing, and TryEndConversation ends without
    // waiting for an arrival.
    m_IsUIElementsReady = bars.ready();
}

void StoryPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (TimedType()) {
        // The timer's handler refers to this panel, so the timer must not outlive it.
        if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy(kTimerName, true);
    }
    // Closed from outside before its end (the cut scene's finish): the pause it set goes too,
    // or the fight would stay stopped after the resume event.
    if (pausedFight_ && !ended_) {
        if (FightMain* root = FightMain::s_instance()) root->set_m_bFightingIsPausing(false);
    }
    // Call-backs still held here are dropped without being run.
    DelegateStoryCloseHandle = nullptr;
    m_EndEvent = nullptr;
    mParam.reset();
}

void StoryPanel::Init(const StoryPointInfo* info, const StoryInfo* storyInfo, uint8_t storyType, StoryEndEvent endEvent,
                      int32_t storyId) {
    m_EndEvent = std::move(endEvent);
    m_UserGuideStateId = storyId;
    // Only a story row whose bg is "0" turns the backdrop off; with no row at all it stays on.
    const bool backdrop = !(storyInfo && storyInfo->bg == "0");
    Init(info, backdrop, storyInfo, {}, true, false, false, storyType, {});
}

// Starts a point. The order matters: clicks are off until the type is known, and the first line is
// filled in before the labels are hidden for the entrance. A null point returns before anything is
// changed, so neither the fight nor the other panels are touched.
void StoryPanel::Init(const StoryPointInfo* info, bool bShowBackTexture, const StoryInfo* storyInfo, std::any param,
                      bool closePanel, bool bShowEffect, bool bShowEnd, uint8_t type, std::vector<float> type3Array) {
    if (!info) {
        Logger::LogError("StoryPanel: no story point to play");
        return;
    }
    showButtonEnd = bShowEnd;
    DisableClick();
    mParam = std::move(param);
    endClosePanel = closePanel;
    // Index of the next line to show; UpdateConversation moves it on.
    convIndex = 0;
    m_Type3Array = std::move(type3Array);
    if (FightExists()) {
        // This pause is released by EndConversation, or by OnDestroy when the panel goes before
        // its end, for which pausedFight_ is kept. The message value 1 here pairs with 2 at the
        // end.
        FightMain::s_instance()->set_m_bFightingIsPausing(true);
        MessageDispatcher::Instance().FirePauseOrResumeFight(1);
        pausedFight_ = true;
    }
    // Working on a copy lets the two bar movements be corrected below without changing the
    // caller's row.
    pointInfo = *info;
    hasPoint = true;
    pointInfo.ShowIn = story::BarMove(pointInfo.ShowIn, kPanelName, "ShowIn");
    pointInfo.ShowOut = story::BarMove(pointInfo.ShowOut, kPanelName, "ShowOut");
    if (pointInfo.Type == 1 || pointInfo.Type == 3) {
        SetClick(true);
    } else if (pointInfo.Type != 2) {
        // An empty point inside a playing cut scene waits for the cut scene's end to close it.
        const bool cutScene = CutSceneManager::Instance().sequencer != nullptr;
        if (pointInfo.storyConvList.empty() && cutScene) return;
        Logger::LogError("StoryPanel: point " + std::to_string(pointInfo.No) + " has Type " +
                         std::to_string(pointInfo.Type) + ", not 1, 2 or 3; the story ends");
        m_IsCallingEnd = true;
        EndConversation(nullptr);
        return;
    }
    // An empty list leaves convIndex at 0, and the first step onward then ends the story.
    if (!pointInfo.storyConvList.empty()) UpdateConversation(pointInfo.storyConvList[0]);
    if (storyInfo && storyInfo->bg != "0" && textureBk) {
        if (auto* tex = textureBk->GetComponent<widgets::UITexture>()) {
            auto image = ResourcesManager::get_Instance().GetPassTypeTexture(storyInfo->bg);
            // When no image is found, the texture already on the widget stays.
            if (image) tex->set_mainTexture(std::shared_ptr<engine::Texture>(image));
        }
    }
    SetActive(textureBk.get(), bShowBackTexture);
    SetActive(buttonEnd.get(), bShowEnd);
    SetActive(bottom.get(), false);
    // UpdateConversation has just switched one of these labels on, so hiding must come after it;
    // ShowInFinished shows the chosen one again.
    SetActive(convLabel_Left.get(), false);
    SetActive(convLabel_Right.get(), false);
    // The effect takes precedence: with bShowEffect set, the type is not looked at.
    if (bShowEffect) {
        BgEffect(storyInfo ? storyInfo->bgEffect : 0);
    } else if (type == 1) {
        SetActive(fade.get(), true);
        if (label) {
            label->set_text(XmlFile::Instance().GetFixedText("Xinshou_01"));
            label->gameObject()->SetActive(true);
        }
        SetActive(labelFade.get(), true);
        // The sheet slides for 8 s; at 9 s HideBack removes it and the text and sends the fade
        // away for 2 s; at 11 s the fade is switched off and the speakers' bar starts to come in.
        MoveLocal(labelFade.get(), Vector3(1024, 0, 0), 8.0f, nullptr, nullptr);
        StartCoroutine(HideBack(9.0f));
        if (AudioManager* audio = AudioManager::get_Instance()) {
            audio->StopBgMusic();
            audio->PlayUIAudio(AudioType_CreateRole);
        }
    } else if (type == 0) {
        StartCoroutine(ShowBottom(0.0f));
    }
    if (UIMgr* ui = UIMgr::Instance()) {
        // FightPanel is exempt from the general hiding and hidden through its own Hide, which
        // EndConversation matches with Show.
        ui->HideAllUIExcept("StoryPanel,CutSceneUIPanel,FightPanel");
        if (FightPanel* hud = OpenFightPanel()) hud->Hide();
    }
}

engine::Coroutine StoryPanel::HideBack(float time) {
    co_await engine::WaitForSeconds(time);
    SetActive(labelFade.get(), false);
    MoveLocal(fade.get(), Vector3(2000, 0, 0), 2.0f, nullptr, nullptr);
    SetActive(label.get(), false);
    StartCoroutine(OnHideBackComplete(2.0f));
}

engine::Coroutine StoryPanel::OnHideBackComplete(float time) {
    co_await engine::WaitForSeconds(time);
    SetActive(fade.get(), false);
    StartCoroutine(ShowBottom(0.0f));
}

// Puts the speakers' bar below the screen and starts the entrance. With a time of 0 there is no
// wait at all.
engine::Coroutine StoryPanel::ShowBottom(float time) {
    if (time > 0.0f) co_await engine::WaitForSeconds(time);
    story::ShowBottomBelow(bottom.get());
    if (pointInfo.ShowIn != 0) {
        StartShowIn(pointInfo.ShowIn);
    } else {
        // With ShowIn 0 no bar slides, so no arrival message would come; this delayed call takes
        // its place.
        Invoke(&StoryPanel::ShowInFinished, 0.1f);
    }
}

// Brings the backdrop in: 1 grows it from almost nothing while it fades in, 2 slides it in from
// the left, 3 opens it sideways. Other values leave it as it stands. In every case the speakers'
// bar follows after 1 s, later than the longest tween here at 0.54 s.
void StoryPanel::BgEffect(int32_t bgEffect) {
    auto* tex = textureBk ? textureBk->GetComponent<widgets::UITexture>() : nullptr;
    auto* scroll = huajuan ? huajuan->GetComponent<widgets::UIWidget>() : nullptr;
    // At the final scale of 0.5 this size shows as 683 x 384, which fits inside the 744 x 425 that
    // the scroll widget ends at.
    if (bgEffect >= 1 && bgEffect <= 3 && tex) tex->SetDimensions(1366, 768);
    GameObject* self = m_GameObject.get();
    auto sizeTween = [self](const engine::Vector2& from, const engine::Vector2& to, float time) {
        // ValueTo only produces numbers; each step arrives at OnUpdateScaleMessage, which resizes
        // the scroll widget.
        kits::Tween::ValueTo(self, kits::Hash("from", from, "to", to, "time", time, "onupdate",
                                              std::string("OnUpdateScale"), "onupdatetarget", self));
    };
    GameObject* bk = textureBk.get();
    GameObject* hj = huajuan.get();
    switch (bgEffect) {
        case 1:
            if (bk) bk->transform()->set_localScale(Vector3(0.01f, 0.01f, 0.01f));
            if (tex) tex->set_alpha(0.01f);
            if (scroll) {
                scroll->SetDimensions(0, 0);
                scroll->set_alpha(0.01f);
            }
            sizeTween(engine::Vector2(0, 0), engine::Vector2(744, 425), 0.5f);
            if (bk) kits::Tween::ScaleTo(bk, kits::Hash("scale", Vector3(0.5f, 0.5f, 0.5f), "time", 0.54f));
            // The alpha rises with the widgets' own tweens.
            if (hj) widgets::TweenAlpha::Begin(hj, 0.5f, 1.0f);
            if (bk) widgets::TweenAlpha::Begin(bk, 0.54f, 1.0f);
            break;
        case 2:
            if (bk) {
                bk->transform()->set_localScale(Vector3(0.5f, 0.5f, 0.5f));
                bk->transform()->set_localPosition(Vector3(-1024, 0, 0));
                MoveLocal(bk, Vector3(0, 0, 0), 0.5f, nullptr, nullptr);
            }
            if (scroll) scroll->SetDimensions(744, 425);
            if (hj) {
                hj->transform()->set_localPosition(Vector3(-1024, 0, 0));
                MoveLocal(hj, Vector3(0, 0, 0), 0.5f, nullptr, nullptr);
            }
            break;
        case 3:
            // Height starts at its final 0.5 and only the width grows, in step with the scroll
            // widget going from 68 to 744 at a constant 425.
            if (bk) bk->transform()->set_localScale(Vector3(0.01f, 0.5f, 0.5f));
            if (scroll) scroll->SetDimensions(68, 425);
            sizeTween(engine::Vector2(68, 425), engine::Vector2(744, 425), 0.5f);
            if (bk) kits::Tween::ScaleTo(bk, kits::Hash("scale", Vector3(0.5f, 0.5f, 0.5f), "time", 0.5f));
            break;
        default:
            break;
    }
    StartCoroutine(ShowBottom(1.0f));
}

void StoryPanel::OnUpdateScaleMessage(const std::string& text) {
    engine::Vector2 v;
    // The value comes as text; text that cannot be read as a vector leaves the size alone.
    if (kits::Tween::ReadValue(text, v)) OnUpdateScale(v);
}

// Fractions are cut off, not rounded: a width of 371.9 becomes 371.
void StoryPanel::OnUpdateScale(const engine::Vector2& v) {
    if (auto* scroll = huajuan ? huajuan->GetComponent<widgets::UIWidget>() : nullptr)
        scroll->SetDimensions(static_cast<int>(v.x), static_cast<int>(v.y));
}

// ---- cover bars ----

void StoryPanel::MoveShiftFormAToB(int32_t a, int32_t b) {
    if (!m_IsUIElementsReady) return;
    // The slide has only begun when this returns, so m_CurrentShift already names the place the
    // bars are heading for.
    m_CurrentShift = story::MoveCoverBars(m_TopCover.get(), m_BottomCover.get(), a, b, m_MoveDuration, m_GameObject.get());
}

// Sends the bars from wherever they are to the place in m_CurrentShift in a third of the usual
// time: 0.3 s if m_MoveDuration were 0.9. The bottom bar reports with the same message as a full
// slide, so MoveToPosistion handles both.
void StoryPanel::MoveToMidPosition() {
    if (!m_IsUIElementsReady) return;
    MoveLocal(m_TopCover.get(), story::kTopBarPos[m_CurrentShift], m_MoveDuration / 3.0f, nullptr, nullptr);
    MoveLocal(m_BottomCover.get(), story::kBottomBarPos[m_CurrentShift], m_MoveDuration / 3.0f, m_GameObject.get(),
              "MoveToPosistion");
}

// One message serves both directions: operation 1, the exit, ends the story, and 0, the entrance,
// brings up the text.
void StoryPanel::MoveToPosistion() {
    if (!m_IsUIElementsReady) return;
    if (m_CurrentOpType == 1) {
        EndConversation(nullptr);
    } else if (m_CurrentOpType == 0) {
        ShowInFinished();
    }
}

void StoryPanel::StartShowIn(int32_t type) {
    // Set before the slide starts, because the arrival message is interpreted by it.
    m_CurrentOpType = 0;
    if (const auto shift = story::ShowInShift(type)) MoveShiftFormAToB(shift->from, shift->to);
}

// Raises the speakers' bar, shows the label that UpdateConversation picked and turns the taps on.
// The guard is needed because the delayed call or a bar arrival can come after the end has begun,
// and would otherwise bring text and button back.
void StoryPanel::ShowInFinished() {
    if (m_IsCallingEnd) return;
    story::RaiseBottom(bottom.get());
    SetActive(conversation.get(), true);
    EnableClick();
}

// Clears text and taps away first, so the bars move over an empty scene. For type 1 they go from
// place 1 to 2: the top from -98 to -385, the bottom from 174 to 385.
void StoryPanel::StartShowOut(int32_t type) {
    m_CurrentOpType = 1;
    SetActive(bottom.get(), false);
    SetActive(conversation.get(), false);
    DisableClick();
    if (const auto shift = story::ShowOutShift(type)) MoveShiftFormAToB(shift->from, shift->to);
}

void StoryPanel::ShowOutFinished() { EndConversation(nullptr); }

// ---- taps ----

void StoryPanel::SetClick(bool on) {
    if (!collider) return;
    auto* listener = widgets::UIEventListener::Get(collider.get());
    if (on) {
        // Assigned rather than added, so repeated calls still leave one handler and a tap advances
        // one line.
        listener->onClick = widgets::UIEventListener::VoidDelegate::Handler(this, &StoryPanel::OnNextConversation);
    } else {
        listener->onClick = nullptr;
    }
}

void StoryPanel::EnableClick() {
    // Init and this method use the same test: types 1 and 3 take taps on the collider, while the
    // end button depends only on showButtonEnd.
    if (hasPoint && (pointInfo.Type == 1 || pointInfo.Type == 3)) SetClick(true);
    SetActive(buttonEnd.get(), showButtonEnd);
}

void StoryPanel::DisableClick() {
    SetClick(false);
    SetActive(buttonEnd.get(), false);
}

// ---- lines ----

void StoryPanel::UpdateConversation(const StoryConversationInfo& info) {
    GameObject* group = nullptr;
    GameObject* sprite = nullptr;
    // Portrait and text sit on opposite sides: a non-zero speaker uses the right hero with the
    // left label, and 0 the reverse. The other side is switched off because the previous line may
    // have used it.
    if (info.speaker != 0) {
        SetActive(heroLeft.get(), false);
        SetActive(anchorRight.get(), false);
        SetActive(convLabel_Left.get(), true);
        SetActive(convLabel_Right.get(), false);
        group = heroRight.get();
        sprite = anchorLeft.get();
        conversation = convLabel_Left;
    } else {
        SetActive(heroRight.get(), false);
        SetActive(anchorLeft.get(), false);
        SetActive(convLabel_Left.get(), false);
        SetActive(convLabel_Right.get(), true);
        group = heroLeft.get();
        sprite = anchorRight.get();
        conversation = convLabel_Right;
    }
    SetActive(group, true);
    SetActive(sprite, true);
    const story::SpeakerSlot slot = story::FindSpeakerSlot(group, info.HeadTexRotate);
    heroTex = slot.tex;
    heroName = slot.name;

    // The opener's parameter is not used for the name here, only handed to the close call-back;
    // during role creation the hero chosen there supplies the portrait.
    const story::Speaker speaker = story::SpeakerOf(info, mParam, false, true);
    if (heroName) heroName->set_text(speaker.name);
    story::ShowPortrait(heroTex.get(), speaker.art, false);

    // The name replaces the mark in the text shown; it is not written back into the story
    // table, which is shared and read-only.
    std::string content = info.content;
    if (CreateSelectRolePanel* role = CreateSelectRolePanel::Instance()) {
        // Read from the input for each line, so a name changed in between shows up in the next
        // one.
        if (role->randomInput) content = story::ReplaceSelfName(content, role->randomInput->value());
    }
    if (conversation) conversation->set_text(content);
    // From here on it is both the count of lines shown and the index of the next: after the first
    // line it is 1, and storyConvList[1] follows.
    ++convIndex;
    story::PlayVoice(info);
    if (TimedType()) {
        if (engine::Ref<TimerManager> timers = TimerManager::Instance()) {
            timers->AddTimer(kTimerName, info.duration,
                             TimerManager::TimerManagerHandler(this, &StoryPanel::StoryPanelNextConversation));
        }
    }
}

void StoryPanel::StoryPanelNextConversation() {
    // The old timer goes first, because showing the next line adds one under the same name.
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy(kTimerName, false);
    OnNextConversation(nullptr);
}

// Moves to the next line or, after the last, to the end. A null object marks a call from the
// timer, which leaves the cut scene's time alone; only a real tap on a type 3 point jumps it
// forward.
void StoryPanel::OnNextConversation(GameObject* go) {
    if (!hasPoint || m_IsCallingEnd) return;
    if (pointInfo.Type == 3 && go) {
        engine::Ref<kits::USSequencer> seq = CutSceneManager::Instance().sequencer;
        if (seq && seq->IsPlaying()) {
            Logger::LogError("[CutSceneManager]-[Before]" + std::to_string(seq->RunningTime()));
            const size_t n = m_Type3Array.size();
            // convIndex already counts the line on screen, hence the minus one. With times {2.5,
            // 6}, a tap on the first line jumps to 2.5 and on the second to 6; lines beyond the
            // array do not jump.
            if (!m_Type3Array.empty() && convIndex >= 1 && static_cast<size_t>(convIndex) <= n)
                seq->set_RunningTime(m_Type3Array[static_cast<size_t>(convIndex - 1)]);
            Logger::LogError("[CutSceneManager]-[After]" + std::to_string(seq->RunningTime()));
            if (m_IsCallingEnd) return;  // the cut scene's advance may have ended the story
        }
    }
    if (convIndex < static_cast<int32_t>(pointInfo.storyConvList.size())) {
        UpdateConversation(pointInfo.storyConvList[static_cast<size_t>(convIndex)]);
    } else {
        TryEndConversation(nullptr);
    }
}

void StoryPanel::TryEndConversation(GameObject*) {
    if (m_IsCallingEnd) return;
    // Set before anything else, so a second tap or a late timer cannot start the exit again.
    m_IsCallingEnd = true;
    if (AudioManager* audio = AudioManager::get_Instance()) audio->StopCurrentStoryAudio();
    // Without both cover bars no bar movement would ever report its end: end at once.
    if (hasPoint && pointInfo.ShowOut != 0 && m_IsUIElementsReady) {
        StartShowOut(pointInfo.ShowOut);
    } else {
        EndConversation(nullptr);
    }
}

// Finishes the story. It can be reached from a bar arrival, directly from TryEndConversation or
// from Init for an unknown type, so ended_ makes later calls return at once.
void StoryPanel::EndConversation(GameObject*) {
    if (ended_) return;
    ended_ = true;
    m_IsCallingEnd = true;
    DisableClick();
    if (TimedType()) {
        if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy(kTimerName, true);
    }
    UIMgr* ui = UIMgr::Instance();
    // Without endClosePanel the panel stays open, but the other panels and the fight are still
    // restored.
    if (ui && endClosePanel) ui->CloseUI(kPanelName);
    if (ui) ui->ShowAllUI();
    if (FightPanel* hud = OpenFightPanel()) hud->Show();
    if (FightExists()) {
        // The fight resumes before the call-backs run; the other way round, a call-back that opens
        // the next story would have its new pause lifted again.
        FightMain::s_instance()->set_m_bFightingIsPausing(false);
        MessageDispatcher::Instance().FirePauseOrResumeFight(2);
    }
    story::CallClose(DelegateStoryCloseHandle, mParam);
    // Moved out and cleared before the call, so it runs at most once; it comes after the close
    // call-back and receives the storyId given to the shorter Init.
    StoryEndEvent endEvent = std::move(m_EndEvent);
    m_EndEvent = nullptr;
    if (endEvent) endEvent(m_UserGuideStateId);
}

}  // namespace game
