/*
 * Turns the events of ActivityData into tabs, a selected page and red dots. Start finds the
 * prefab's parts, subscribes, then asks for the on/off list and for the details of the first
 * active activity. The list event builds, shows or hides the tab buttons and settles m_CurTypeNo,
 * the current activity; the details event opens that activity's page. A click takes the same road
 * through GetIntoOneActivity, provided the details are already loaded. Each button carries its
 * activity number in its object name, and that name is how the later steps get from a button back
 * to its data.
 */
#include "features/shop/activities/ActivityUIPanel.h"

#include <cstdio>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/shop/activities/Activity_TimeLimit_Gamble.h"
#include "features/shop/activities/Activity_TimeLimit_Other.h"
#include "model/ActivityData.h"
#include "model/RedDotData.h"
#include "net/records/ActivityRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/activity/ActivityDataUpdates.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ActivityUIPanel);

namespace {

constexpr int32_t kOpenSound = 200003;
constexpr int32_t kCloseSound = 200004;
constexpr int32_t kTabSound = 200005;
constexpr uint8_t kGambleType = 3;

void PlaySound(int32_t sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(sound);
}

// Null both when the path finds no child and when the child lacks the component, so callers need a
// single check.
template <class T>
T* ComponentAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// A reward whose getIsGet() is 1 can be claimed now. States 2, 1, 0 in a list give true; 2, 0 give
// false, as does an empty list.
bool AnyClaimable(const QueryTimeActionSingleResp& details) {
    for (const auto& reward : details.getRewards())
        if (reward && reward->getIsGet() == 1) return true;
    return false;
}

}  // namespace

// Number 37 with the name "Feast" gives "00037_Feast". NumberOfButton reads this format back, so
// the two must change together. The longest int32 text, "-2147483648", takes 12 bytes with its
// terminator and fits the buffer.
std::string ActivityUIPanel::ButtonName(int32_t no, const std::string& actName) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05d", no);
    return std::string(digits) + "_" + actName;
}

// Cutting at the first "_" keeps underscores in the activity name harmless: "00012_a_b" gives 12.
// A name without "_" is parsed whole.
int32_t ActivityUIPanel::NumberOfButton(const std::string& name) {
    const std::optional<int32_t> no = ParseInt32(name.substr(0, name.find('_')));
    return no ? *no : -1;
}

void ActivityUIPanel::Start() {
    if (InitUIElements()) {
        AddClickEvent();
    }
    // Subscribing comes before both requests, so that their answers find the handlers attached. It
    // also happens when InitUIElements failed; the handlers therefore check the parts they use for
    // null.
    RegisterEventHandler();
    RequestOnOffStateData();
    ActivityData& data = ActivityData::get_Instance();
    data.RequestRefreshData_SingleActivity(data.GetFirstActiveActivityNo());
    PlaySound(kOpenSound);
}

// Stops at the first required part that is missing, logs its path and returns false, leaving the
// later members unset. The close button, the grid, its parent and the button template are
// required.
bool ActivityUIPanel::InitUIElements() {
    engine::Transform* root = transform();
    auto lost = [](const char* path) {
        Logger::LogError(std::string("ActivityUIPanel: missing \"") + path + "\"");
        return false;
    };
    constexpr const char* kClose = "RealPanel/BtnClose";
    constexpr const char* kGrid = "RealPanel/TypeBtns/Scroll View/Grid";
    constexpr const char* kParent = "RealPanel/TypeBtns/Scroll View";
    constexpr const char* kTemplate = "RealPanel/TypeBtns/Scroll View/ActivityPrefab";
    engine::Transform* close = root->Find(kClose);
    if (!close) return lost(kClose);
    m_CloseButton = widgets::UIEventListener::Get(close->gameObject());
    if (!(m_TypeBtnsGird = ComponentAt<widgets::UIGrid>(root, kGrid))) return lost(kGrid);
    engine::Transform* parent = root->Find(kParent);
    if (!parent) return lost(kParent);
    typeBtnsParent = parent->gameObject();
    engine::Transform* button = root->Find(kTemplate);
    if (!button) return lost(kTemplate);
    m_TypeBtnTemplate = button->gameObject();
    // The two pages are optional here: a missing one stays null without a log line, and the calls
    // into the pages test for that.
    m_Activity_Gamble = ComponentAt<Activity_TimeLimit_Gamble>(root, "RealPanel/Common/01_GAMBLE_HERO");
    m_Activity_Other = ComponentAt<Activity_TimeLimit_Other>(root, "RealPanel/Common/02_OTHERS");
    return true;
}

void ActivityUIPanel::AddClickEvent() {
    if (m_CloseButton)
        m_CloseButton->onClick =
            widgets::UIEventListener::VoidDelegate::Handler(this, &ActivityUIPanel::Close);
}

void ActivityUIPanel::RegisterEventHandler() {
    // The flag makes a second call harmless; without it each event would reach the panel twice.
    if (registered_) return;
    registered_ = true;
    ActivityData& data = ActivityData::get_Instance();
    data.OnOffStateUpdateEvent +=
        ActivityData::OnOffStateUpdate::Handler(this, &ActivityUIPanel::RefreshOnOffStateData);
    data.OnOneActivityUpdateEvent +=
        ActivityData::OnOneActivityUpdate::Handler(this, &ActivityUIPanel::InitActivityInfoCallBack);
    data.OnOneAwardUpdateEvent +=
        ActivityData::OnOneAwardUpdate::Handler(this, &ActivityUIPanel::RefreshSingleAward);
    data.OnGetWarriorInfoEvent +=
        ActivityData::OnGetWarriorInfo::Handler(this, &ActivityUIPanel::RefreshWarriorLimit);
    data.OnWarriorDrawFailedEvent +=
        ActivityData::OnWarriorDrawFailed::Handler(this, &ActivityUIPanel::RefreshWarriorDrawFailed);
}

// Must mirror RegisterEventHandler: an event added there and left out here would keep calling into
// a destroyed panel. A call without a prior registration does nothing.
void ActivityUIPanel::UnregisterEventHandler() {
    if (!registered_) return;
    registered_ = false;
    ActivityData& data = ActivityData::get_Instance();
    data.OnOffStateUpdateEvent -=
        ActivityData::OnOffStateUpdate::Handler(this, &ActivityUIPanel::RefreshOnOffStateData);
    data.OnOneActivityUpdateEvent -=
        ActivityData::OnOneActivityUpdate::Handler(this, &ActivityUIPanel::InitActivityInfoCallBack);
    data.OnOneAwardUpdateEvent -=
        ActivityData::OnOneAwardUpdate::Handler(this, &ActivityUIPanel::RefreshSingleAward);
    data.OnGetWarriorInfoEvent -=
        ActivityData::OnGetWarriorInfo::Handler(this, &ActivityUIPanel::RefreshWarriorLimit);
    data.OnWarriorDrawFailedEvent -=
        ActivityData::OnWarriorDrawFailed::Handler(this, &ActivityUIPanel::RefreshWarriorDrawFailed);
}

void ActivityUIPanel::RequestOnOffStateData() {
    ActivityDataUpdates::RequestRefreshData_TimeLimitActivityOnOffState(ActivityData::get_Instance());
}

// Rebuilds the tab column from the on/off map, then refreshes the dots. The new column is a clone
// of the grid m_TypeBtnsGird, which itself stays empty of tabs and serves as the model for the
// next rebuild; reallyNeedGrid is the clone in use.
void ActivityUIPanel::InitActivityTypeBtns() {
    const ActivityData& data = ActivityData::get_Instance();
    const auto& onOff = data.m_Dict_TimeLimitOnOffState;
    const int count = reallyNeedGrid ? reallyNeedGrid->transform()->childCount() : 0;
    // The column is kept when its child count equals the number of map entries; no column counts
    // as 0, so an empty map builds nothing. With 3 children and 4 entries the column is rebuilt. A
    // missing template part also ends here, with just the dots refreshed.
    if (count == static_cast<int>(onOff.size()) || !m_TypeBtnsGird || !typeBtnsParent || !m_TypeBtnTemplate) {
        RefreshRedDotData();
        RefreshUploadDedDot();
        return;
    }
    if (reallyNeedGrid) {
        engine::GameObject* old = reallyNeedGrid->gameObject();
        // Detaching and hiding the old column before Destroy takes it out of the scroll view at
        // once, whenever the destruction itself is carried out.
        old->transform()->SetParent(nullptr, false);
        old->SetActive(false);
        engine::Destroy(old);
    }
    engine::GameObject* column = engine::Instantiate(m_TypeBtnsGird->gameObject());
    column->transform()->SetParent(typeBtnsParent->transform(), false);
    column->transform()->set_localScale(engine::Vector3::one);
    column->transform()->set_localPosition(engine::Vector3::zero);
    column->SetActive(true);
    reallyNeedGrid = column->GetComponent<widgets::UIGrid>();
    // The old references point at buttons of the column just given up, so the list starts again
    // with the new one.
    m_TypeBtns.clear();
    const std::string prefix = XmlFile::Instance().GetFixedText("Activity_37");
    // The map is in ascending activity number already.
    for (const auto& [no, record] : onOff) {
        // An activity gets a tab only in state 1, open. Null records are passed over too.
        if (!record || record->getActState() != 1) continue;
        engine::GameObject* button = engine::Instantiate(m_TypeBtnTemplate.get());
        button->set_name(ButtonName(no, record->getActName()));
        button->transform()->SetParent(column->transform(), false);
        button->transform()->set_localScale(engine::Vector3::one);
        button->transform()->set_localPosition(engine::Vector3::zero);
        const std::string& name = record->getActName();
        // rfind with position 0 is a starts-with test. An empty prefix is ruled out first because
        // it would match every name and give each tab the special sprite.
        if (!prefix.empty() && name.rfind(prefix, 0) == 0)
            if (auto* sprite = ComponentAt<widgets::UISprite>(button->transform(), "BtnUp/Sprite"))
                sprite->set_spriteName("JingJing_15");
        button->SetActive(true);
        m_TypeBtns.emplace_back(button->transform());
        if (auto* listener = button->GetComponent<widgets::UIEventListener>())
            listener->onClick =
                widgets::UIEventListener::VoidDelegate::Handler(this, &ActivityUIPanel::OnClick_Tab1);
        if (auto* toggle = button->GetComponent<widgets::UIToggle>())
            widgets::EventDelegate::Add(
                toggle->onChange, widgets::EventDelegate::Callback(this, &ActivityUIPanel::OnTabChanged));
        if (auto* label = ComponentAt<widgets::UILabel>(button->transform(), "BtnUp/Label"))
            label->set_text(name);
        // Selects the current activity's tab again after a rebuild. It has to follow the
        // emplace_back above, because ShowTypeNoInRightArea searches m_TypeBtns.
        if (no == m_CurTypeNo) ShowTypeNoInRightArea(m_CurTypeNo);
    }
    if (reallyNeedGrid) reallyNeedGrid->Reposition();
    RefreshRedDotData();
    RefreshUploadDedDot();
}

// Handler of the list event. It brings the buttons up to date first, then shows or hides those
// whose activity is marked dirty, and last makes sure that m_CurTypeNo names an open activity if
// there is one. Example: 12 is current and closes while 15 is the first active one; button 12 is
// hidden, m_CurTypeNo becomes 15 and the tab of 15 is switched on.
void ActivityUIPanel::RefreshOnOffStateData() {
    InitActivityTypeBtns();
    ActivityData& data = ActivityData::get_Instance();
    int32_t replacement = 0;
    for (const auto& ref : m_TypeBtns) {
        engine::Transform* button = ref.get();
        if (!button) continue;
        const int32_t no = NumberOfButton(button->gameObject()->name());
        // Activities without a reported change keep their button as it is.
        if (!data.IsInDirtyList(no)) continue;
        auto it = data.m_Dict_TimeLimitOnOffState.find(no);
        if (it == data.m_Dict_TimeLimitOnOffState.end() || !it->second) continue;
        const bool open = it->second->getActState() == 1;
        button->gameObject()->SetActive(open);
        // Losing the current activity moves the selection to the first active one; replacement
        // remembers this for the selection after the loop.
        if (no == m_CurTypeNo && !open) {
            m_CurTypeNo = data.GetFirstActiveActivityNo();
            replacement = m_CurTypeNo;
        }
    }
    // A current activity that left the list (closed activities are dropped from it) is replaced
    // as well, or its page would stay selected without a tab.
    if (m_CurTypeNo != 0 && replacement == 0) {
        auto it = data.m_Dict_TimeLimitOnOffState.find(m_CurTypeNo);
        if (it == data.m_Dict_TimeLimitOnOffState.end() || !it->second || it->second->getActState() != 1)
            replacement = m_CurTypeNo = data.GetFirstActiveActivityNo();
    }
    // The loop may have hidden or shown tabs, so the grid is laid out again.
    if (reallyNeedGrid) reallyNeedGrid->Reposition();
    int32_t select = replacement;
    // 0 means that nothing is selected yet, as on the first list after opening. If the number is
    // still 0 afterwards, no tab is switched on.
    if (m_CurTypeNo == 0) select = m_CurTypeNo = data.GetFirstActiveActivityNo();
    if (select != 0) ShowTypeNoInRightArea(select);
}

// The page changes only for a readable number, a tab other than the current one, and details that
// are already loaded. Otherwise m_CurTypeNo stays, so a later click on the same tab can still
// succeed.
void ActivityUIPanel::OnClick_Tab1(engine::GameObject* go) {
    if (!go) return;
    const int32_t no = NumberOfButton(go->name());
    if (no < 0 || no == m_CurTypeNo) return;
    const auto& info = ActivityData::get_Instance().m_Dict_TimeLimitActivityInfo;
    auto it = info.find(no);
    if (it == info.end() || !it->second) return;
    GetIntoOneActivity(no, it->second->getActType());
    m_CurTypeNo = no;
}

// Keeps one of the two pages entered: the other one gets Exit. Enter precedes the call that hands
// over the activity number. InitActivityInfoCallBack calls this again whenever new details of the
// current activity arrive, so both pages must bear a repeated Enter.
void ActivityUIPanel::GetIntoOneActivity(int32_t index, uint8_t actType) {
    if (actType == kGambleType) {
        if (m_Activity_Other) m_Activity_Other->Exit();
        if (m_Activity_Gamble) {
            m_Activity_Gamble->Enter();
            m_Activity_Gamble->DisplayActivityInfo(index);
        }
        return;
    }
    if (m_Activity_Other) {
        m_Activity_Other->Enter();
        m_Activity_Other->SetActivityNo(index, actType);
    }
    if (m_Activity_Gamble) m_Activity_Gamble->Exit();
}

// Switches on the toggle of the matching tab and does no more: the page itself is opened by
// GetIntoOneActivity. Without a matching button nothing happens.
void ActivityUIPanel::ShowTypeNoInRightArea(int32_t no) {
    for (const auto& ref : m_TypeBtns) {
        engine::Transform* button = ref.get();
        if (!button || NumberOfButton(button->gameObject()->name()) != no) continue;
        if (auto* toggle = button->gameObject()->GetComponent<widgets::UIToggle>()) toggle->set_value(true);
    }
}

// Switching tabs changes two toggles, one off and one on, and each reports here. Sounding on even
// counts gives one sound per pair: call 1 is silent, call 2 plays.
void ActivityUIPanel::OnTabChanged() {
    ++tabCountFilter;
    if (tabCountFilter % 2 == 0) PlaySound(kTabSound);
}

// Details of the current activity open or refresh its page. Those of another activity must not
// switch the page, but the shared page is told of them as well.
void ActivityUIPanel::InitActivityInfoCallBack(int32_t actno) {
    const auto& info = ActivityData::get_Instance().m_Dict_TimeLimitActivityInfo;
    if (actno == m_CurTypeNo) {
        auto it = info.find(actno);
        if (it != info.end() && it->second) GetIntoOneActivity(actno, it->second->getActType());
    }
    if (m_Activity_Other) m_Activity_Other->RefreshOneActivity(actno);
}

// A claimed reward can clear a red dot, so the dots are worked out again even when the shared page
// is hidden.
void ActivityUIPanel::RefreshSingleAward() {
    if (m_Activity_Other && m_Activity_Other->gameObject()->activeSelf())
        m_Activity_Other->RefreshTheRewardState(m_CurTypeNo);
    RefreshRedDotData();
    RefreshUploadDedDot();
}

void ActivityUIPanel::RefreshWarriorLimit(std::shared_ptr<GetTimeActionAwardResp> resp) {
    if (m_Activity_Gamble) m_Activity_Gamble->RefreshWarriorGoldInfo(std::move(resp));
}

void ActivityUIPanel::RefreshWarriorDrawFailed(int32_t actNo) {
    if (m_Activity_Gamble) m_Activity_Gamble->DrawFailed(actNo);
}

// Sets each tab's "Prompt" from its loaded details. Gamble activities, empty reward lists and
// activities without details are skipped, which leaves their prompt as it was.
void ActivityUIPanel::RefreshRedDotData() {
    if (m_TypeBtns.empty()) return;
    const auto& info = ActivityData::get_Instance().m_Dict_TimeLimitActivityInfo;
    for (const auto& ref : m_TypeBtns) {
        engine::Transform* button = ref.get();
        if (!button) continue;
        auto it = info.find(NumberOfButton(button->gameObject()->name()));
        if (it == info.end() || !it->second) continue;
        const QueryTimeActionSingleResp& details = *it->second;
        if (details.getActType() == kGambleType || details.getRewards().empty()) continue;
        engine::Transform* prompt = button->Find("Prompt");
        if (!prompt) continue;
        prompt->gameObject()->SetActive(AnyClaimable(details));
    }
}

// Goes through the loaded details instead of the buttons, so it works before any tab exists. One
// claimable reward anywhere reports 1, otherwise 0 is sent, which clears the dot.
void ActivityUIPanel::RefreshUploadDedDot() {
    bool on = false;
    for (const auto& [no, details] : ActivityData::get_Instance().m_Dict_TimeLimitActivityInfo)
        if (details && AnyClaimable(*details)) on = true;
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(
        static_cast<uint8_t>(RedDotType::ACTIVITY_TIMELIMIT), on ? 1 : 0);
}

void ActivityUIPanel::Close(engine::GameObject*) {
    PlaySound(kCloseSound);
    // The hero model is released while the page is still there; CloseUI comes last, so nothing of
    // the panel is used after it.
    if (m_Activity_Gamble) m_Activity_Gamble->DestroyMainHeroModel();
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void ActivityUIPanel::OnDestroy() {
    // While the application quits, the panel leaves ActivityData alone and skips unsubscribing.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    UnregisterEventHandler();
}

}  // namespace game
