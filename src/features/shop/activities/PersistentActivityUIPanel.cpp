/*
 * Switches one window between three activity pages, chosen by tabs whose names start with a page
 * index. Start finds the widgets and pages first, then wires the clicks and the red-dot event, and
 * enters page 0 last. From then on a tab click runs through OnClick_Tab1 to SwitchTo, which exits
 * the page held in m_CurrentActivity before it enters the next. Red dots run beside this path:
 * RedDotData's event calls RefreshRedDots, which leaves the pages alone. OnDestroy exits the last
 * page and unsubscribes, unless the application is quitting.
 */
#include "features/shop/activities/PersistentActivityUIPanel.h"

#include <optional>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/shop/activities/BaseActivity.h"
#include "model/RedDotData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIToggle.h"
#include "startup/GlobalData.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PersistentActivityUIPanel);

namespace {

using Listener = widgets::UIEventListener;

constexpr int32_t kTabSound = 200005;

// In page index order, the number that starts a tab's name: entry 2 is the page that tab
// "2_XiaoFei" opens.
constexpr const char* kActivityPathString[PersistentActivityUIPanel::kPages] = {
    "RealPanel/Common/0_TouZi", "RealPanel/Common/1_ChongZhi", "RealPanel/Common/2_XiaoFei"};
// Runs parallel to kRedDotTyps, not to the page order above: entry 0 here belongs to tab
// 1_ChongZhi, while page 0 is 0_TouZi. Reorder the two red-dot tables together.
constexpr const char* kRedDotPaths[PersistentActivityUIPanel::kPages] = {
    "RealPanel/TypeBtns/Grid/1_ChongZhi/Prompt", "RealPanel/TypeBtns/Grid/2_XiaoFei/Prompt",
    "RealPanel/TypeBtns/Grid/0_TouZi/Prompt"};
constexpr RedDotType kRedDotTyps[PersistentActivityUIPanel::kPages] = {
    RedDotType::ACTIVITY_PERSISITENT_CHONGZHI, RedDotType::ACTIVITY_PERSISITENT_XIAOFEI,
    RedDotType::ACTIVITY_PERSISITENT_TOUZI};

}  // namespace

void PersistentActivityUIPanel::Start() {
    InitUIElements();
    InitActivityComponents();
    AddClickEvent();
    RegisterRedDotsEvent();
    RefreshRedDots();
    // Must follow InitActivityComponents, which fills the array. If page 0 was not found the
    // pointer is null and SwitchTo enters nothing.
    SwitchTo(m_ActivityComponents[0].get());
}

void PersistentActivityUIPanel::LostUIElement(const char* path) {
    Logger::LogError(std::string(kPanelName) + ": missing \"" + path + "\"");
}

// A failed lookup leaves the fields after it null, so the methods that use them test for null
// first.
void PersistentActivityUIPanel::InitUIElements() {
    engine::Transform* root = transform();
    engine::Transform* t = root->Find("RealPanel/Window/BtnClose");
    if (!t) return LostUIElement("RealPanel/Window/BtnClose");
    m_CloseButton = Listener::Get(t->gameObject());
    if (!(t = root->Find("RealPanel/TypeBtns/Grid"))) return LostUIElement("RealPanel/TypeBtns/Grid");
    m_TabTransformRoot = t;
    for (int i = 0; i < kPages; ++i) {
        if (!(t = root->Find(kRedDotPaths[i]))) return LostUIElement(kRedDotPaths[i]);
        m_RedDots[i] = t->gameObject();
    }
}

void PersistentActivityUIPanel::InitActivityComponents() {
    // A page that is not found stays null without a log; a click on its tab then just leaves the
    // entered page.
    for (int i = 0; i < kPages; ++i)
        if (engine::Transform* t = transform()->Find(kActivityPathString[i]))
            m_ActivityComponents[i] = t->gameObject()->GetComponent<BaseActivity>();
}

void PersistentActivityUIPanel::AddClickEvent() {
    if (m_CloseButton) m_CloseButton->onClick = Listener::VoidDelegate::Handler(this, &PersistentActivityUIPanel::Close);
    if (!m_TabTransformRoot) return;
    for (engine::Transform* child : m_TabTransformRoot->children()) {
        engine::GameObject* tab = child->gameObject();
        // Wires a tab only if it already carries a listener, and the sound only if it carries a
        // toggle.
        if (auto* listener = tab->GetComponent<Listener>())
            listener->onClick = Listener::VoidDelegate::Handler(this, &PersistentActivityUIPanel::OnClick_Tab1);
        if (auto* toggle = tab->GetComponent<widgets::UIToggle>())
            widgets::EventDelegate::Add(toggle->onChange,
                                        widgets::EventDelegate::Callback(this, &PersistentActivityUIPanel::OnTabChanged));
    }
}

BaseActivity* PersistentActivityUIPanel::page(int index) const {
    return index >= 0 && index < kPages ? m_ActivityComponents[index].get() : nullptr;
}

void PersistentActivityUIPanel::OnClick_Tab1(engine::GameObject* tab) {
    if (!tab) return;
    const std::vector<std::string> parts = SplitStrings(tab->name(), '_');
    const std::optional<int32_t> index = parts.empty() ? std::nullopt : ParseInt32(parts[0]);
    if (!index || *index < 0) {
        Logger::LogWarning(std::string(kPanelName) + ": tab \"" + tab->name() + "\" names no page index");
        return;
    }
    // Tab "2_XiaoFei" gives index 2 and enters page 2; a name starting with "3_" is past the pages
    // and passes null.
    SwitchTo(*index >= kPages ? nullptr : m_ActivityComponents[*index].get());
}

void PersistentActivityUIPanel::SwitchTo(BaseActivity* activity) {
    // Exit comes first even when the same page is chosen again, so clicking the open tab exits and
    // re-enters it.
    if (m_CurrentActivity) m_CurrentActivity->Exit();
    m_CurrentActivity = activity;
    if (activity) activity->Enter();
}

void PersistentActivityUIPanel::OnTabChanged() {
    ++curToggleChangeIndex;
    // When a switch turns one toggle off and another on, two changes arrive, and sounding on even
    // counts gives one sound.
    if (curToggleChangeIndex % 2 == 0)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(kTabSound);
}

void PersistentActivityUIPanel::RegisterRedDotsEvent() {
    // Keeps a repeated call from subscribing twice, which would refresh the dots twice per event.
    if (dotsOn_) return;
    RedDotData::Instance().OnRedDotsUpdatedEvent +=
        RedDotData::OnRedDotsUpdated(this, &PersistentActivityUIPanel::RefreshRedDots);
    dotsOn_ = true;
}

void PersistentActivityUIPanel::UnRegisterRedDotsEvent() {
    if (!dotsOn_) return;
    RedDotData::Instance().OnRedDotsUpdatedEvent -=
        RedDotData::OnRedDotsUpdated(this, &PersistentActivityUIPanel::RefreshRedDots);
    dotsOn_ = false;
}

void PersistentActivityUIPanel::RefreshRedDots() {
    const RedDotData& dots = RedDotData::Instance();
    for (int i = 0; i < kPages; ++i)
        if (m_RedDots[i]) m_RedDots[i]->SetActive(dots.GetRedDotDataByType(kRedDotTyps[i]) == 1);
}

void PersistentActivityUIPanel::Close(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void PersistentActivityUIPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (m_CurrentActivity) m_CurrentActivity->Exit();
    m_CurrentActivity = nullptr;
    UnRegisterRedDotsEvent();
}

}  // namespace game
