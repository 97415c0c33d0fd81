#include "features/stages/NPCStoryPanel.h"

#include <utility>

#include "features/stages/PanelChildren.h"
#include "features/stages/UG_Main.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "startup/GlobalData.h"
#include "ui/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NPCStoryPanel);

using engine::GameObject;
using engine::Vector3;

namespace {

engine::Ref<NPCStoryPanel> gInstance;

void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

NPCStoryPanel* NPCStoryPanel::Instance() { return gInstance.get(); }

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
    engine::Transform* top = transform()->Find("ShowInOut/Top/Sprite");
    engine::Transform* low = transform()->Find("ShowInOut/Bottom/Sprite");
    m_TopCover = top ? top->gameObject() : nullptr;
    m_BottomCover = low ? low->gameObject() : nullptr;
    m_IsUIElementsReady = top && low;
    SetActive(m_TopCover.get(), false);
}

void NPCStoryPanel::OnDestroy() {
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
    if (guide && guide->m_CameraObject && guide->m_CameraObject->activeInHierarchy()) {
        guide->JustHideMarsk();
        needRevertUserGuideMask = true;
    }
    pointInfo = info;
    hasPoint = true;
    pointInfo.ShowIn = story::BarMove(pointInfo.ShowIn, kPanelName, "ShowIn");
    pointInfo.ShowOut = story::BarMove(pointInfo.ShowOut, kPanelName, "ShowOut");
    if (!pointInfo.storyConvList.empty()) UpdateConversation(pointInfo.storyConvList[static_cast<size_t>(convIndex)]);
    SetActive(bottom.get(), false);
    StartCoroutine(ShowBottom(0.0f));
    if (UIMgr* ui = UIMgr::Instance()) ui->HideAllUIExcept(kPanelName);
}

engine::Coroutine NPCStoryPanel::ShowBottom(float time) {
    if (time > 0.0f) co_await engine::WaitForSeconds(time);
    if (bottom) {
        bottom->transform()->set_localPosition(Vector3(0, -260, 0));
        bottom->SetActive(true);
    }
    if (pointInfo.ShowIn != 0) {
        StartShowIn(pointInfo.ShowIn);
    } else {
        Invoke(&NPCStoryPanel::ShowInFinished, 0.1f);
    }
}

void NPCStoryPanel::MoveShiftFormAToB(int32_t a, int32_t b) {
    if (!m_IsUIElementsReady) return;
    m_CurrentShift = story::MoveCoverBars(m_TopCover.get(), m_BottomCover.get(), a, b, kMoveDuration, gameObject());
}

void NPCStoryPanel::MoveToPosistion() {
    if (!m_IsUIElementsReady) return;
    if (m_CurrentOpType == 1) {
        EndConversation(nullptr);
    } else if (m_CurrentOpType == 0) {
        ShowInFinished();
    }
}

void NPCStoryPanel::StartShowIn(int32_t type) {
    m_CurrentOpType = 0;
    if (type == 1) MoveShiftFormAToB(0, 1);
    else if (type == 2) MoveShiftFormAToB(2, 1);
}

void NPCStoryPanel::ShowInFinished() {
    if (m_IsCallingEnd) return;
    if (bottom) bottom->transform()->set_localPosition(Vector3(0, 230, 0));
}

void NPCStoryPanel::StartShowOut(int32_t type) {
    m_CurrentOpType = 1;
    SetActive(bottom.get(), false);
    if (type == 2) MoveShiftFormAToB(1, 0);
    else if (type == 1) MoveShiftFormAToB(1, 2);
}

void NPCStoryPanel::ShowOutFinished() { EndConversation(nullptr); }

void NPCStoryPanel::UpdateConversation(const StoryConversationInfo& info) {
    GameObject* group = nullptr;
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
    engine::Transform* tex = group ? group->transform()->Find("Tex") : nullptr;
    engine::Transform* name = group ? group->transform()->Find("Name") : nullptr;
    heroTex = tex ? tex->gameObject()->GetComponent<widgets::UITexture>() : nullptr;
    heroName = name ? name->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
    if (info.HeadTexRotate && heroTex) heroTex->transform()->set_localEulerAngles(Vector3(0, 180, 0));
    const story::Speaker speaker = story::SpeakerOf(info, mParam, true, false);
    if (heroName) heroName->set_text(speaker.name);
    story::ShowPortrait(heroTex.get(), speaker.art, false);
    if (conversation) conversation->set_text(info.content);
    ++convIndex;
}

void NPCStoryPanel::OnNextConversation(GameObject*) {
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
    if (pointInfo.ShowOut != 0 && m_IsUIElementsReady) {
        StartShowOut(pointInfo.ShowOut);
    } else {
        EndConversation(nullptr);
    }
}

void NPCStoryPanel::EndConversation(GameObject*) {
    if (ended_) return;
    ended_ = true;
    m_IsCallingEnd = true;
    UIMgr* ui = UIMgr::Instance();
    if (ui && endClosePanel) ui->CloseUI(kPanelName);
    if (ui) ui->ShowAllUI();
    if (needRevertUserGuideMask) {
        if (UG_Main* guide = UG_Main::get_Instance()) guide->JustActiveMarsk();
        needRevertUserGuideMask = false;
    }
    story::CallClose(DelegateStoryCloseHandle, mParam);
}

}  // namespace game
