/*
 * Runs the activity screen's two tabs and creates the page behind each. Awake binds the buttons,
 * builds both pages and ends in InitTab, which is also where a tab tap arrives through
 * OnTabHandler. InitTab redraws the tab buttons, shows one page root and, on the first visit,
 * fills that page from its table row, cut off at the entry StopShowNo picks. OnDestroy drops the
 * pages and the instance pointer that get_Instance hands out.
 */
#include "city/ActivityEntryUIPanel.h"

#include <string>

#include "audio/AudioManager.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/ActivityData.h"
#include "model/HeroData.h"
#include "model/RedDotData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ActivityEntryUIPanel);

namespace {

constexpr int32_t kOpenSound = 200003;
constexpr int32_t kCloseSound = 200004;
constexpr const char* kTabPath = "RealPanel/Info/TypeBtns/Btn";
engine::Ref<ActivityEntryUIPanel> gInstance;

// A null root or a missing child is skipped, so a prefab without the "Prompt" or "Up" node still
// works.
void Show(engine::Transform* root, const char* child, bool on) {
    if (engine::Transform* t = root ? root->Find(child) : nullptr) t->gameObject()->SetActive(on);
}

}  // namespace

ActivityEntryUIPanel* ActivityEntryUIPanel::get_Instance() {
    return gInstance.get();
}

// Stops at the first locked entry in list order, so an open entry placed after a locked one does
// not move the limit. An opening level equal to the hero's level counts as open: at level 20 with
// opening levels 10, 20 and 30, the third entry's No is returned.
int32_t ActivityEntryUIPanel::StopShowNo(const std::vector<ActivityEntry::ItemInfo>& list) {
    const int32_t level = HeroData::Instance().GetMainHeroLevel();
    for (const auto& item : list)
        if (ActivityEntryOpenLevel(item) > level) return item.No;
    return 0;
}

void ActivityEntryUIPanel::Awake() {
    gInstance = this;
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kOpenSound);
    liLianTran = transform()->Find("RealPanel/Info/LiLian");
    duiZhanTran = transform()->Find("RealPanel/Info/DuiZhan");
    using Handler = widgets::UIEventListener::VoidDelegate::Handler;
    tabEventList.clear();
    for (int k = 0; k < 2; ++k) {
        engine::Transform* tab = transform()->Find(std::string(kTabPath) + std::to_string(k));
        widgets::UIEventListener* listener = tab ? widgets::UIEventListener::Get(tab->gameObject()) : nullptr;
        if (listener) listener->onClick = Handler(this, &ActivityEntryUIPanel::OnTabHandler);
        // A missing tab is stored as a null listener too: the position in the list is the tab
        // number, and the code below reads elements 0 and 1 without a size check.
        tabEventList.emplace_back(listener);
    }
    const RedDotData& dots = RedDotData::Instance();
    const bool training = dots.GetRedDotDataByType({RedDotType::RIGHT_EXPERIENCE_MISSION_5, RedDotType::ACTIVITY_MINE_REWARD,
                                                    RedDotType::ACTIVITY_MINE_LOG}) != 0;
    const bool pvp = dots.GetRedDotDataByType({RedDotType::VS_JJC_RANK_DOWN, RedDotType::VS_KFJJC_AWARD}) != 0;
    if (tabEventList[0]) Show(tabEventList[0]->transform(), "Prompt", training);
    if (tabEventList[1]) Show(tabEventList[1]->transform(), "Prompt", pvp);
    // Both pages must exist before InitTab runs, because it calls them without a null check.
    ALiLian = std::make_unique<ActivityLiLian>(liLianTran.get());
    ADuiZhan = std::make_unique<ActivityDuiZhan>(duiZhanTran.get());
    if (engine::Transform* close = transform()->Find("RealPanel/BtnClose")) {
        m_btnClose = close->gameObject();
        widgets::UIEventListener::Get(close->gameObject())->onClick = Handler(this, &ActivityEntryUIPanel::OnCloseHandler);
    }
    ActivityData& activity = ActivityData::get_Instance();
    if (activity.get_OpenActEntryTagIndex() != 0) {
        // Reset before the tab is chosen, so the request serves one opening and the next one
        // starts on tab 0 again.
        activity.set_OpenActEntryTagIndex(0);
        InitTab(1);
    } else {
        InitTab(0);
    }
}

void ActivityEntryUIPanel::Start() {
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::get_Instance();
    if (tutorial && guide && (guide->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterActivityEntryUIPanel();
}

void ActivityEntryUIPanel::OnTabHandler(engine::GameObject* go) {
    // The tabs are named "Btn0" and "Btn1", so the tab number is the fourth character and shorter
    // names are ignored. A fourth character other than '1' selects tab 0.
    if (!go || go->name().size() <= 3) return;
    InitTab(go->name()[3] == '1' ? 1 : 0);
}

void ActivityEntryUIPanel::InitTab(int index) {
    selectedTab = index;
    for (int k = 0; k < static_cast<int>(tabEventList.size()); ++k) {
        widgets::UIEventListener* tab = tabEventList[static_cast<size_t>(k)].get();
        if (!tab) continue;
        Show(tab->transform(), "Up", k != index);
        Show(tab->transform(), "Down", k == index);
        // The selected tab takes no taps while it is shown; the other one becomes tappable again.
        if (auto* collider = tab->gameObject()->GetComponent<engine::Collider>()) collider->set_enabled(k != index);
    }
    if (liLianTran) liLianTran->gameObject()->SetActive(false);
    if (duiZhanTran) duiZhanTran->gameObject()->SetActive(false);
    if (index == 0) {
        if (liLianTran) liLianTran->gameObject()->SetActive(true);
        if (m_initLL) {
            // Cleared before the table lookup, so a missing row leaves the page empty for this
            // opening and is not looked up again at the next tab change.
            m_initLL = false;
            if (const ActivityEntry* row = XmlFile::Instance().GetActivityEntryConfigByNo(1))
                ALiLian->SetActivityLiLianData(row->itemList, StopShowNo(row->itemList));
        }
    } else {
        if (duiZhanTran) duiZhanTran->gameObject()->SetActive(true);
        if (m_initDZ) {
            m_initDZ = false;
            if (const ActivityEntry* row = XmlFile::Instance().GetActivityEntryConfigByNo(2))
                ADuiZhan->SetActivityDuiZhanData(row->itemList, StopShowNo(row->itemList));
        }
    }
}

// Code can pass null to close the screen without the sound.
void ActivityEntryUIPanel::OnCloseHandler(engine::GameObject* go) {
    if (go)
        if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kCloseSound);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void ActivityEntryUIPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    ALiLian.reset();
    ADuiZhan.reset();
    tabEventList.clear();
    if (m_btnClose)
        if (auto* listener = m_btnClose->GetComponent<widgets::UIEventListener>()) listener->onClick = {};
    // A newer panel may already have put itself here in its Awake; its pointer must stay.
    if (gInstance.get() == this) gInstance = nullptr;
}

}  // namespace game
