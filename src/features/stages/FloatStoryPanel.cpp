/*
 * Plays a story during a fight as a box that slides in with the speaker's portrait, name and
 * words, stays for the line's duration and slides out again. Init starts a loop:
 * OnNextConversation fills the box and slides it in, the tween's end message starts a countdown in
 * FixedUpdate, and the slide-out's end message asks for the next line. When the lines run out,
 * EndConversation closes the panel and calls the close handle. Part of the fight HUD is hidden in
 * between for some fight types.
 */
#include "features/stages/FloatStoryPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/flow/FightData.h"
#include "battle/hud/FightPanel.h"
#include "core/Logger.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Tween.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "startup/GlobalData.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FloatStoryPanel);

using engine::GameObject;
using engine::Vector3;

// Local positions of the box: index 0 is where it waits out of use, index 1 where it is read.
const Vector3 FloatStoryPanel::m_Positions[2] = {Vector3(-720, 300, 0), Vector3(-20, 300, 0)};

FloatStoryPanel::FloatStoryPanel() {
    // These names must match the "oncomplete" strings given to the tweens; the loop goes on only
    // through those messages.
    RegisterMessage("OnSliderInFinished", &FloatStoryPanel::OnSliderInMessage);
    RegisterMessage("OnSliderOutFinished", &FloatStoryPanel::OnSliderOutMessage);
}

void FloatStoryPanel::Awake() {
    mTrans = transform();
    FindUIElements();
}

void FloatStoryPanel::FindUIElements() {
    engine::Transform* t = transform();
    // Gives null for a missing path instead of failing, so all the elements can be judged together
    // below.
    auto child = [t](const char* path) -> GameObject* {
        engine::Transform* c = t->Find(path);
        return c ? c->gameObject() : nullptr;
    };
    m_UIObject = child("AnchorBottomRight/Root");
    m_EffectObject = child("AnchorBottomRight/Root/effect_UI_shanxian");
    GameObject* icon = child("AnchorBottomRight/Root/Icon");
    GameObject* name = child("AnchorBottomRight/Root/Top/NameLabel");
    GameObject* words = child("AnchorBottomRight/Root/Bottom/WordLabel");
    heroTex = icon ? icon->GetComponent<widgets::UITexture>() : nullptr;
    heroName = name ? name->GetComponent<widgets::UILabel>() : nullptr;
    conversation = words ? words->GetComponent<widgets::UILabel>() : nullptr;
    // All five must be found; otherwise the flag stays false and Init returns before it hides the
    // HUD or shows a line.
    m_UIElementsReady = m_UIObject && m_EffectObject && heroTex && heroName && conversation;
    if (!m_UIElementsReady) Logger::LogError("Lost UI Elements in this Panel");
}

void FloatStoryPanel::OnDestroy() {
    // When the application quits, other objects may already be gone, so nothing is touched.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (m_UIObject) kits::Tween::Stop(m_UIObject.get());
    // The handle is dropped without being called: only EndConversation tells the owner that the
    // story closed.
    DelegateStoryCloseHandle = nullptr;
    mParam.reset();
}

void FloatStoryPanel::Init(const StoryPointInfo& info, bool, const StoryInfo*, std::any param, bool, bool, bool,
                           uint8_t) {
    if (!m_UIElementsReady) return;
    // Copied, because the lines are read over many frames, long after this call has returned.
    pointInfo = info;
    hasPoint = true;
    mParam = std::move(param);
    SetOtherPanel(false);
    OnNextConversation(nullptr);
}

void FloatStoryPanel::OnNextConversation(GameObject*) {
    if (!hasPoint || ended_) return;
    // A story without lines ends here within Init, and EndConversation shows the HUD part again at
    // once.
    if (convIndex >= static_cast<int32_t>(pointInfo.storyConvList.size())) {
        EndConversation(nullptr);
        return;
    }
    const StoryConversationInfo& line = pointInfo.storyConvList[static_cast<size_t>(convIndex)];
    // Fifty counts to a second: 2.5 s becomes 125, while 0.01 s floors to 0 and is raised to 1.
    // The cap of 2.0e9 keeps the cast within int32_t.
    const double steps = std::floor(static_cast<double>(line.duration) * 50.0);
    // A line shorter than one fixed step still stays one step, so it slides out.
    m_CurConfigLiftCount = steps >= 1.0 ? static_cast<int32_t>(std::min(steps, 2.0e9)) : 1;
    UpdateConversation(line);
    SliderIn();
}

void FloatStoryPanel::UpdateConversation(const StoryConversationInfo& info) {
    if (!m_UIElementsReady) return;
    const story::Speaker speaker = story::SpeakerOf(info, mParam, true, false);
    heroName->set_text(speaker.name);
    story::ShowPortrait(heroTex.get(), speaker.art, true);
    conversation->set_text(info.content);
    // Moved on as soon as the line is shown, so the next OnNextConversation takes the following
    // one.
    ++convIndex;
    story::PlayVoice(info);
}

void FloatStoryPanel::SliderIn() {
    if (!m_UIElementsReady) return;
    GameObject* box = m_UIObject.get();
    // The running tween is stopped before the box is placed; otherwise it could go on moving the
    // box against the new one.
    kits::Tween::Stop(box);
    box->transform()->set_localPosition(m_Positions[0]);
    // The tween runs on the box, but its end message must go to the panel's own object, where this
    // component is registered for it.
    kits::Tween::MoveTo(box, kits::Hash("position", m_Positions[1], "islocal", true, "time", m_SliderDuration,
                                        "oncomplete", std::string("OnSliderInFinished"),
                                        "oncompletetarget", gameObject()));
    // Switching the effect off and on restarts it for each line.
    m_EffectObject->SetActive(false);
    m_EffectObject->SetActive(true);
}

void FloatStoryPanel::OnSliderInFinished() {
    m_InPosition = true;
    // Counting starts only once the box has arrived, so the slide does not use up reading time.
    m_CurLifeCount = m_CurConfigLiftCount;
}

void FloatStoryPanel::FixedUpdate() {
    if (!m_InPosition) return;
    --m_CurLifeCount;
    if (m_CurLifeCount <= 0) SliderOut();
}

void FloatStoryPanel::SliderOut() {
    // Cleared first, so the following fixed steps do not call this again and restart the slide.
    m_InPosition = false;
    if (!m_UIElementsReady) return;
    GameObject* box = m_UIObject.get();
    kits::Tween::Stop(box);
    box->transform()->set_localPosition(m_Positions[1]);
    kits::Tween::MoveTo(box, kits::Hash("position", m_Positions[0], "islocal", true, "time", m_SliderDuration,
                                        "oncomplete", std::string("OnSliderOutFinished"),
                                        "oncompletetarget", gameObject()));
}

void FloatStoryPanel::OnSliderOutFinished() { OnNextConversation(nullptr); }

void FloatStoryPanel::EndConversation(GameObject*) {
    if (ended_) return;
    // Set before the calls below, so if one of them leads back here the story is not closed twice.
    ended_ = true;
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
    story::CallClose(DelegateStoryCloseHandle, mParam);
    SetOtherPanel(true);
}

void FloatStoryPanel::SetOtherPanel(bool bVisible) {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* t = ui ? ui->GetOpenUI("FightPanel") : nullptr;
    FightPanel* hud = t ? t->gameObject()->GetComponent<FightPanel>() : nullptr;
    // Without an open fight HUD there is nothing to hide or show.
    if (!hud) return;
    const int32_t type = static_cast<int32_t>(FightData::Instance().get_type());
    GameObject* sub = nullptr;
    // Types 10 and 12 switch the defence part, 11 and 13 the mutual attack part; with another type
    // sub stays null and the HUD is left as it is.
    if (type == 10 || type == 12) sub = hud->DefencePanel();
    else if (type == 11 || type == 13) sub = hud->AttackMutualPanel();
    if (sub) sub->SetActive(bVisible);
}

}  // namespace game
