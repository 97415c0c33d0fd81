/*
 * Shows a seven-day event in which each day has up to three offers: a login reward (type 1), a
 * recharge reward (type 2) and a half-price package (type 3). Start subscribes to ActivityData and
 * then requests the data; RefreshData stores the records and redraws the selected day through
 * SwitchToDay and the Set methods. A claim click just sends a request, and the result comes back
 * through UpdateAwardState, which changes the record, the red dots and the button. m_RedDotCache,
 * filled from m_DataList, feeds the dots on both tab rows, so it has to be refreshed before they
 * are drawn.
 */
#include "features/shop/activities/SevenDaysUIPanel.h"

#include <functional>
#include <optional>
#include <utility>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/REZIRurizoDivev.h"
#include "core/TextFormat.h"
#include "core/TextParse.h"
#include "features/gift/PackageItems.h"
#include "features/shop/activities/ActivityItemNames.h"
#include "model/ActivityData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/records/ActivityRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/activity/ActivityDataUpdates.h"
#include "protocol/activity/ActivityMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonHeadShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/PackagePanels.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SevenDaysUIPanel);

namespace {

using Listener = widgets::UIEventListener;

constexpr int32_t kTabSound = 200005;
constexpr int32_t kClaimSound = 200068;
// Colour tags put in front of a caption's text, so the colour travels with the string and the
// label itself is not recoloured.
constexpr const char* kEnabledColour = "[6E3E20]";
constexpr const char* kDisabledColour = "[484848]";
// Grid children whose name holds this mark survive a refill.
constexpr const char* kKeptCell = "XXOO";
// At most this many cells of a reward list are shown.
constexpr int kShownCells = 4;
// Set on each direct child of a hero glow, through a component added to that child in
// FillItemGrid.
constexpr int32_t kHeroGlowRenderQueue = 9000;
// Local to the reward cell, since the glow is parented to the cell before this is applied.
const engine::Vector3 kHeroGlowPosition(-47, 47, 0);

void PlaySound(int32_t sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(sound);
}

// The second "_"-separated part of a tab's name as a number, logged when it is none.
std::optional<int32_t> TabNumber(engine::GameObject* go) {
    if (!go) return std::nullopt;
    const std::vector<std::string> parts = SplitStrings(go->name(), '_');
    // "Day_7" splits into "Day" and "7" and gives 7; a name without "_" has a single part and
    // gives no number.
    std::optional<int32_t> n = parts.size() >= 2 ? ParseInt32(parts[1]) : std::nullopt;
    if (!n) Logger::LogWarning("SevenDaysUIPanel: tab \"" + go->name() + "\" names no number after its \"_\"");
    return n;
}

std::string Fixed(const char* key) { return XmlFile::Instance().GetFixedText(key); }

// Pads to two digits, 3 to "03" and 12 to "12", so that sorting cells by name keeps them in list
// order up to 99.
std::string TwoDigits(int i) { return std::string(i < 10 ? "0" : "").append(std::to_string(i)); }

// Looks up the "Label" child and the UIButton separately, so a button that lacks one of them still
// gets the other updated.
void SetCaption(widgets::UIEventListener* button, const std::string& text, bool enabled) {
    if (!button) return;
    if (engine::Transform* label = button->transform()->Find("Label"))
        if (auto* l = label->gameObject()->GetComponent<widgets::UILabel>()) l->set_text(text);
    if (auto* b = button->gameObject()->GetComponent<widgets::UIButton>()) b->set_isEnabled(enabled);
}

// Index of (day, type) in the red-dot cache, or -1 outside days 1 to 7 and types 1 to 3.
int DotIndex(int32_t day, int32_t type) {
    if (day < 1 || day > SevenDaysUIPanel::kDays || type < 1 || type > SevenDaysUIPanel::kTypes) return -1;
    // Three entries per day in type order: day 1 type 1 is 0, day 3 type 2 is 2 * 3 + 1 = 7, and
    // day 7 type 3 is 20. RefreshRedDotData and RefreshDayTabRedDots rely on this layout.
    return (day - 1) * SevenDaysUIPanel::kTypes + (type - 1);
}

}  // namespace

// ---- lifecycle ----------------------------------------------------------------------------------

void SevenDaysUIPanel::Awake() { InitUIElements(); }

// The order matters: the subscription must be in place before InitUIData sends the request,
// because the answer arrives as an event that RefreshData handles.
void SevenDaysUIPanel::Start() {
    InitUIEvent();
    RegisterEventHandler();
    InitUIData();
}

void SevenDaysUIPanel::OnEnable() {
    if (isEventOn) return;
    // The flag is set only once the subscription is made, so if UIMgr is absent now a later
    // OnEnable tries again.
    if (UIMgr* ui = UIMgr::Instance()) {
        ui->m_OnPanelDepthChanged += UIMgr::OnPanelDepthChanged::Handler(this, &SevenDaysUIPanel::OnUIDepthChangedEvent);
        isEventOn = true;
    }
}

void SevenDaysUIPanel::OnDisable() {
    if (!isEventOn) return;
    // The handler is built anew from the same object and method as in OnEnable, which is how the
    // event finds the entry to remove. The flag is cleared even if UIMgr is already gone.
    if (UIMgr* ui = UIMgr::Instance())
        ui->m_OnPanelDepthChanged -= UIMgr::OnPanelDepthChanged::Handler(this, &SevenDaysUIPanel::OnUIDepthChangedEvent);
    isEventOn = false;
}

void SevenDaysUIPanel::OnDestroy() {
    // On application exit nothing is unsubscribed or cleared, so the singletons used below are not
    // touched during shutdown.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    UnRegisterEventHandler();
    // Drops the depth subscription if it is still held; isEventOn makes this a no-op when
    // OnDisable has already run.
    OnDisable();
    m_DataList.clear();
    m_EffectObjectList.clear();
    m_TabGroup1 = nullptr;
    m_TabGroup2 = nullptr;
    m_AwardBtn_Type1 = m_AwardBtn_Type2 = m_AwardBtn_Type3 = nullptr;
    m_CloseBtn = m_HalfPricePackageBtn = nullptr;
    m_HalfPricePackage_NormalPrice_Label = m_HalfPricePackage_HalfPrice_Label = m_CountDownLabel = nullptr;
    m_TabContent_1 = m_TabContent_2 = nullptr;
    m_TitleLabel_Type1 = m_TitleLabel_Type2 = m_ProgressLabel_Type2 = nullptr;
    m_ItemGrid_Type1 = m_ItemGrid_Type2 = nullptr;
    m_ItemPrefab = m_EffectPrefab = nullptr;
    m_IconAnchor = nullptr;
    m_HeroNameLabel = nullptr;
}

// ---- set-up -------------------------------------------------------------------------------------

void SevenDaysUIPanel::InitUIElements() {
    engine::Transform* root = transform();
    // Each element binds its field from the object at its path; false when the object lacks
    // the component the field needs.
    auto object = [](engine::Ref<engine::GameObject>& field) {
        // The inner closure captures the member that the parameter refers to, so it stays usable
        // after the factory lambda has returned. The same holds for the four factories below.
        return [&field](engine::Transform& t) { return (field = t.gameObject()) != nullptr; };
    };
    auto place = [](engine::Ref<engine::Transform>& field) {
        return [&field](engine::Transform& t) { return (field = &t) != nullptr; };
    };
    auto listener = [](engine::Ref<widgets::UIEventListener>& field) {
        return [&field](engine::Transform& t) { return (field = Listener::Get(t.gameObject())) != nullptr; };
    };
    auto label = [](engine::Ref<widgets::UILabel>& field) {
        return [&field](engine::Transform& t) { return (field = t.gameObject()->GetComponent<widgets::UILabel>()) != nullptr; };
    };
    auto grid = [](engine::Ref<widgets::UIGrid>& field) {
        return [&field](engine::Transform& t) { return (field = t.gameObject()->GetComponent<widgets::UIGrid>()) != nullptr; };
    };
    // Looked up from top to bottom. The first path that is missing, or whose object lacks the
    // component, is logged and ends the search, so later fields stay null. This is why the rest of
    // the class tests its widgets before use.
    const std::pair<const char*, std::function<bool(engine::Transform&)>> elements[] = {
        {"RealPanel/TypeBtns_1/Grid", place(m_TabGroup1)},
        {"RealPanel/TypeBtns_2", place(m_TabGroup2)},
        {"RealPanel/Common/Type_12/Type_1/GetBtn", listener(m_AwardBtn_Type1)},
        {"RealPanel/Common/Type_12/Type_2/GetBtn", listener(m_AwardBtn_Type2)},
        {"RealPanel/Common/Type_3/OKButton", listener(m_AwardBtn_Type3)},
        {"RealPanel/Window/BtnClose", listener(m_CloseBtn)},
        {"RealPanel/Common/Type_3/PackageButton", listener(m_HalfPricePackageBtn)},
        {"RealPanel/Common/Type_3/Price/NormalPrice", label(m_HalfPricePackage_NormalPrice_Label)},
        {"RealPanel/Common/Type_3/Price/CurrentPrice", label(m_HalfPricePackage_HalfPrice_Label)},
        {"RealPanel/Common/CountDownLabel", label(m_CountDownLabel)},
        {"RealPanel/Common/Type_12", object(m_TabContent_1)},
        {"RealPanel/Common/Type_3", object(m_TabContent_2)},
        {"RealPanel/Common/Type_12/Type_1/Sprite/TitleLabel", label(m_TitleLabel_Type1)},
        {"RealPanel/Common/Type_12/Type_2/Sprite/TitleLabel", label(m_TitleLabel_Type2)},
        {"RealPanel/Common/Type_12/Type_2/Sprite/ProgressLabel", label(m_ProgressLabel_Type2)},
        {"RealPanel/Common/Type_12/Type_1/IconGrid", grid(m_ItemGrid_Type1)},
        {"RealPanel/Common/Type_12/Type_2/IconGrid", grid(m_ItemGrid_Type2)},
        {"RealPanel/Common/Item", object(m_ItemPrefab)},
        {"RealPanel/Common/effect_ui_libao", object(m_EffectPrefab)},
        {"RealPanel/TypeBtns_1/Grid/Day_7/BtnUp/Sprite", place(m_IconAnchor)},
        {"RealPanel/TypeBtns_1/Grid/Day_7/BtnUp/HeroName", label(m_HeroNameLabel)},
    };
    for (const auto& [path, bind] : elements) {
        engine::Transform* t = root->Find(path);
        if (!t || !bind(*t)) {
            LostUIElement(path);
            return;
        }
    }
}

void SevenDaysUIPanel::LostUIElement(const std::string& strMsg) {
    Logger::LogError(std::string(kPanelName) + ": missing \"" + strMsg + "\"");
}

void SevenDaysUIPanel::InitUIEvent() {
    if (m_CloseBtn) m_CloseBtn->onClick = Listener::VoidDelegate::Handler(this, &SevenDaysUIPanel::OnCloseBtnClick);
    if (m_AwardBtn_Type1) m_AwardBtn_Type1->onClick = Listener::VoidDelegate::Handler(this, &SevenDaysUIPanel::OnAwardBtnClick_Type1);
    if (m_AwardBtn_Type2) m_AwardBtn_Type2->onClick = Listener::VoidDelegate::Handler(this, &SevenDaysUIPanel::OnAwardBtnClick_Type2);
    if (m_AwardBtn_Type3) m_AwardBtn_Type3->onClick = Listener::VoidDelegate::Handler(this, &SevenDaysUIPanel::OnAwardBtnClick_Type3);
    if (m_HalfPricePackageBtn)
        m_HalfPricePackageBtn->onClick = Listener::VoidDelegate::Handler(this, &SevenDaysUIPanel::OnHalfPackageClick);
    // Shared by both tab rows. `dots` points to the array that receives each tab's "Prompt"
    // object, and `click` is the row's handler.
    auto wire = [this](engine::Transform* group, auto* dots, size_t count, void (SevenDaysUIPanel::*click)(engine::GameObject*)) {
        if (!group) return;
        const std::vector<engine::Transform*> tabs = group->children();
        for (size_t i = 0; i < tabs.size(); ++i) {
            engine::GameObject* tab = tabs[i]->gameObject();
            // A tab's position among the children, not its name, picks its dot slot, so the day
            // tabs must stand in day order: the first child fills slot 0, which is read as day 1.
            // Children past `count` get click handling but no dot.
            if (i < count) {
                engine::Transform* prompt = tabs[i]->Find("Prompt");
                (*dots)[i] = prompt ? prompt->gameObject() : nullptr;
            }
            Listener::Get(tab)->onClick = Listener::VoidDelegate::Handler(this, click);
            if (auto* toggle = tab->GetComponent<widgets::UIToggle>())
                widgets::EventDelegate::Add(toggle->onChange, widgets::EventDelegate::Callback(this, &SevenDaysUIPanel::OnTabChanged));
        }
    };
    wire(m_TabGroup1.get(), &m_DayTabs, m_DayTabs.size(), &SevenDaysUIPanel::OnClick_Tab1);
    wire(m_TabGroup2.get(), &m_CurDayTabs, m_CurDayTabs.size(), &SevenDaysUIPanel::OnClick_Tab2);
}

void SevenDaysUIPanel::RegisterEventHandler() {
    // Makes the call idempotent: a second subscription would run each handler twice per event.
    if (registered_) return;
    registered_ = true;
    ActivityData& data = ActivityData::get_Instance();
    data.m_SevenDaysStateUpdateEvent += ActivityData::SevenDaysStateUpdate::Handler(this, &SevenDaysUIPanel::RefreshData);
    data.m_LeftTimeCountDownEvent_SevenDays +=
        ActivityData::CountDownPerSecond::Handler(this, &SevenDaysUIPanel::LeftTimeCountDownEvent);
    data.m_SevenDaysAwardStateUpdateEvent +=
        ActivityData::SevenDaysAwardStateUpdate::Handler(this, &SevenDaysUIPanel::UpdateAwardState);
}

void SevenDaysUIPanel::UnRegisterEventHandler() {
    if (!registered_) return;
    registered_ = false;
    ActivityData& data = ActivityData::get_Instance();
    data.m_SevenDaysStateUpdateEvent -= ActivityData::SevenDaysStateUpdate::Handler(this, &SevenDaysUIPanel::RefreshData);
    data.m_LeftTimeCountDownEvent_SevenDays -=
        ActivityData::CountDownPerSecond::Handler(this, &SevenDaysUIPanel::LeftTimeCountDownEvent);
    data.m_SevenDaysAwardStateUpdateEvent -=
        ActivityData::SevenDaysAwardStateUpdate::Handler(this, &SevenDaysUIPanel::UpdateAwardState);
}

void SevenDaysUIPanel::InitUIData() {
    // Entries 0 and 1 caption the buttons of types 1 and 2, entries 2 and 3 the package button.
    // The three texts below are the login title, the recharge title format and the progress
    // format.
    m_BtnText = {Fixed("Activity_2"), Fixed("Activity_3"), Fixed("Activity_11"), Fixed("Activity_17")};
    m_TitleString = {Fixed("Activity_15"), Fixed("Activity_16"), Fixed("Activity_18")};
    // Comes last because RefreshData, which the answer triggers, reads the texts loaded above.
    ActivityDataUpdates::RequestRefreshData_SevenDays(ActivityData::get_Instance());
}

// ---- model events -------------------------------------------------------------------------------

void SevenDaysUIPanel::RefreshData(int32_t curDay, int32_t leftSeconds, std::vector<std::shared_ptr<QuerySevenDayListRe>>& list) {
    m_CurrentDay = curDay;
    // Copies the vector but shares the records through their shared_ptr, so a state written by
    // UpdateAwardState is visible to other holders of the same record.
    m_DataList = list;
    const XmlFile& xml = XmlFile::Instance();
    // The hero shown on the day 7 tab is the first hero in that day's login package. If the table
    // row, the package or a hero is missing, the number keeps its earlier value, and 0 means no
    // head is drawn.
    if (const SevenDaysInfo* last = xml.GetSevenDaysInfoByNo(kDays); last && last->Activity_Login) {
        if (const auto* items = xml.GetPropBagItemList(last->Activity_Login->PropBag)) {
            for (const PropBagInfo::Item& item : *items) {
                if (item.ItemName.empty()) continue;
                if (CommonUtils::IsHero(item.GetPropNo())) {
                    m_SevenDayHeroNo = item.GetPropNo();
                    break;
                }
            }
        }
    }
    if (m_SevenDayHeroNo != 0 && m_IconAnchor) {
        // One head on the anchor: a later state replaces the earlier one.
        if (engine::Transform* old = m_IconAnchor->Find("CommonHeadShow")) {
            // Detached before it is destroyed, so a later Find on the anchor cannot return the
            // outgoing head.
            old->SetParent(nullptr, false);
            engine::Destroy(old->gameObject());
        }
        if (CommonHeadShow* head = CommonHeadShow::Create(m_IconAnchor.get(), 100, CommonHeadShow::ShowType::Hero,
                                                          m_SevenDayHeroNo, 5, 0, 0, false, -1, -1)) {
            head->gameObject()->set_name("CommonHeadShow");
            // The head sits inside the Day_7 tab; with its collider off it does not take the
            // clicks meant for that tab.
            if (auto* collider = head->GetComponent<engine::Collider>()) collider->set_enabled(false);
        }
        const HeroInfo* hero = xml.GetHeroInfo(m_SevenDayHeroNo);
        if (hero && m_HeroNameLabel) m_HeroNameLabel->set_text(hero->Name);
    }
    RefreshActivieDays(m_CurrentDay);
    // Fills the red-dot cache, which SwitchToDay reads below through RefreshDayTabRedDots.
    RefreshRedDotData();
    LeftTimeCountDownEvent(leftSeconds);
    // The first data opens day 1 and the first function tab. Later refreshes redraw the day the
    // player selected and leave the function tab as it is.
    if (!m_HasInit) {
        SwitchToDay(1);
        SwitchFunctionPanel(1);
        m_HasInit = true;
    } else {
        SwitchToDay(m_SelectedDay);
    }
}

void SevenDaysUIPanel::LeftTimeCountDownEvent(int32_t seconds) {
    if (!m_CountDownLabel) return;
    // The format text is read once and kept, because this runs on each tick of the countdown.
    if (!m_CountDownRead) {
        m_CountDownString = Fixed("Activity_14");
        m_CountDownRead = true;
    }
    const int32_t s = seconds;
    // Each unit is what remains after the larger ones. For 93784 seconds: 1 day, 26 - 24 = 2
    // hours, 1563 - 26 * 60 = 3 minutes and 4 seconds.
    const int32_t days = s / 86400;
    const int32_t hours = s / 3600 - days * 24;
    const int32_t minutes = s / 60 - (s / 3600) * 60;
    const int32_t secs = s % 60;
    const std::string args[] = {std::to_string(days), std::to_string(hours), std::to_string(minutes), std::to_string(secs)};
    m_CountDownLabel->set_text(FormatComposite(m_CountDownString, args));
}

void SevenDaysUIPanel::UpdateAwardState(uint8_t day, int32_t no, uint8_t state) {
    // Writes the new state into the record before anything is redrawn, since RefreshRedDotData
    // computes the dots from the records.
    for (const auto& re : m_DataList) {
        if (re && re->getDay() == day && re->getNo() == no) {
            re->setIsGet(state);
            break;
        }
    }
    RefreshRedDotData();
    RefreshDayTabRedDots();
    // Another day's buttons are not on screen; SwitchToDay sets them from the updated record when
    // that day is opened. The dots above are refreshed in either case.
    if (day != m_SelectedDay) return;
    switch (no) {
        case 1: SetAwardBtnState_Type1(state); break;
        case 2: SetAwardBtnState_Type2(state); break;
        case 3: SetAwardBtnState_Type3(state, day); break;
        default: break;
    }
}

void SevenDaysUIPanel::OnUIDepthChangedEvent() {
    UIMgr* ui = UIMgr::Instance();
    // Without a UIMgr the panel counts as not in front, and the glows are hidden.
    const bool front = ui && ui->IsUIInFront(kPanelName);
    for (const auto& effect : m_EffectObjectList)
        if (effect) effect->SetActive(front);
}

// ---- clicks -------------------------------------------------------------------------------------

void SevenDaysUIPanel::OnCloseBtnClick(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void SevenDaysUIPanel::OnClick_Tab1(engine::GameObject* go) {
    const std::optional<int32_t> day = TabNumber(go);
    if (!day) return;
    // With current day 3, tab "Day_2" opens, while tab "Day_5" shows a dialog naming day 5 and
    // leaves the selection unchanged.
    if (m_CurrentDay >= *day) {
        // Set before SwitchToDay, which redraws the function tabs' dots from m_SelectedDay and not
        // from its argument.
        m_SelectedDay = *day;
        SwitchToDay(*day);
    } else if (UIMgr* ui = UIMgr::Instance()) {
        ui->ShowDialog(XmlFile::Instance().GetFixedText("SevenDays_1", {std::to_string(*day)}));
    }
}

void SevenDaysUIPanel::OnClick_Tab2(engine::GameObject* go) {
    // The number after "_" is 1 for the two reward offers and 2 for the package.
    if (const std::optional<int32_t> tab = TabNumber(go)) SwitchFunctionPanel(*tab);
}

void SevenDaysUIPanel::OnAwardBtnClick_Type1(engine::GameObject*) {
    PlaySound(kClaimSound);
    // Nothing changes on screen here: the button keeps its state until UpdateAwardState reports
    // the new one. The last argument is the offer type, and the two handlers below differ only in
    // it.
    ActivityMsgSender::Request_Award_SevenDays(static_cast<uint8_t>(m_SelectedDay), 1);
}

void SevenDaysUIPanel::OnAwardBtnClick_Type2(engine::GameObject*) {
    PlaySound(kClaimSound);
    ActivityMsgSender::Request_Award_SevenDays(static_cast<uint8_t>(m_SelectedDay), 2);
}

void SevenDaysUIPanel::OnAwardBtnClick_Type3(engine::GameObject*) {
    PlaySound(kClaimSound);
    ActivityMsgSender::Request_Award_SevenDays(static_cast<uint8_t>(m_SelectedDay), 3);
}

void SevenDaysUIPanel::OnHalfPackageClick(engine::GameObject*) {
    const XmlFile& xml = XmlFile::Instance();
    // m_CurrentHalfPackage is the package of the day drawn last, set by SetHalfPackage. If it has
    // no item list the click does nothing.
    const std::vector<PropBagInfo::Item>* list = xml.GetPropBagItemList(m_CurrentHalfPackage);
    if (!list) return;
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("PackageDetailPanel", false, "", false, 0) : nullptr;
    if (auto* detail = opened ? opened->gameObject()->GetComponent<PackageDetailPanel>() : nullptr)
        detail->Init(1, *list, xml.GetFixedText("Activity_10"), xml.GetFixedText("Activity_5"), true, {});
}

void SevenDaysUIPanel::OnTabChanged() {
    ++curToggleChangeIndex;
    // When a switch turns one toggle off and another on, both changes arrive here; sounding on
    // even counts gives one sound for the pair.
    if (curToggleChangeIndex % 2 == 0) PlaySound(kTabSound);
}

// ---- steps --------------------------------------------------------------------------------------

void SevenDaysUIPanel::SwitchToDay(int32_t day) {
    // Draws the offers found for the day, whatever their order in the list. An offer type with no
    // record for this day is not redrawn.
    for (const auto& re : m_DataList) {
        if (!re || re->getDay() != day) continue;
        switch (re->getNo()) {
            case 1: SetLoginReward(*re); break;
            case 2: SetChargeReward(*re); break;
            case 3: SetHalfPackage(*re); break;
            default: break;
        }
    }
    RefreshDayTabRedDots();
}

void SevenDaysUIPanel::SwitchFunctionPanel(int32_t tabIndex) {
    // Exactly one content shows for index 1 or 2; another index hides both.
    if (m_TabContent_1) m_TabContent_1->SetActive(tabIndex == 1);
    if (m_TabContent_2) m_TabContent_2->SetActive(tabIndex == 2);
    if (tabIndex != 1) return;
    // Lays the reward grids out again once their parent content has been switched on.
    if (m_ItemGrid_Type1) m_ItemGrid_Type1->Reposition();
    if (m_ItemGrid_Type2) m_ItemGrid_Type2->Reposition();
}

void SevenDaysUIPanel::FillItemGrid(widgets::UIGrid* grid, const std::string& propBag, bool glow) {
    if (!grid) return;
    // Old cells go first, and the glows parented to them go too, so a refill does not add to the
    // previous day's rewards.
    CommonUtilsDisplay::ClearAllChildBut(grid->transform(), kKeptCell, [](engine::GameObject* go) { engine::Destroy(go); });
    // An empty package name is a normal case that leaves the grid cleared; a name without a list
    // is logged and then handled the same way.
    const std::vector<PropBagInfo::Item>* items = propBag.empty() ? nullptr : XmlFile::Instance().GetPropBagItemList(propBag);
    if (!items) {
        if (!propBag.empty()) Logger::LogError(std::string(kPanelName) + ": no PropBag list \"" + propBag + "\"");
        grid->Reposition();
        return;
    }
    for (size_t i = 0; i < items->size() && m_ItemPrefab; ++i) {
        // Counts list positions, not cells made: if the first of five entries is empty, positions
        // 1 to 3 give three cells named "01" to "03", and the fifth entry is not reached.
        if (i >= static_cast<size_t>(kShownCells)) break;
        const PropBagInfo::Item& item = (*items)[i];
        if (item.ItemName.empty()) continue;  // an empty entry of the list
        engine::GameObject* cell = engine::Instantiate(m_ItemPrefab.get());
        if (auto* detail = cell->GetComponent<PackageDetailItem>()) detail->Init(item.GetPropNo(), item.maxNum, false);
        RingItemName(cell->transform(), "Label");
        cell->set_name(TwoDigits(static_cast<int>(i)));
        cell->transform()->SetParent(grid->transform(), false);
        cell->transform()->set_localPosition(engine::Vector3::zero);
        cell->transform()->set_localScale(engine::Vector3::one);
        // Turned on explicitly, so the copy shows whatever the active state of the template.
        cell->SetActive(true);
        if (glow && m_EffectPrefab && CommonUtils::IsHero(item.GetPropNo())) {
            engine::GameObject* effect = engine::Instantiate(m_EffectPrefab.get());
            effect->transform()->SetParent(cell->transform(), false);
            effect->transform()->set_localPosition(kHeroGlowPosition);
            effect->transform()->set_localScale(engine::Vector3::one);
            effect->SetActive(true);
            for (engine::Transform* child : effect->transform()->children())
                child->gameObject()->AddComponent<REZIRurizoDivev>()->renderQueue = kHeroGlowRenderQueue;
            // Remembered so that OnUIDepthChangedEvent can hide the glow while another panel is in
            // front.
            m_EffectObjectList.push_back(effect);
        }
    }
    // Runs after the last cell is parented, so that all of them are placed in one pass.
    grid->Reposition();
}

void SevenDaysUIPanel::SetLoginReward(const QuerySevenDayListRe& re) {
    // Drops the references to the previous day's glows; the objects themselves are destroyed with
    // their cells when FillItemGrid clears the grid. It must happen before the refill, which adds
    // the new glows to this list.
    m_EffectObjectList.clear();
    const SevenDaysInfo* row = XmlFile::Instance().GetSevenDaysInfoByNo(re.getDay());
    if (!row) Logger::LogError(std::string(kPanelName) + ": no SevenDays row for day " + std::to_string(re.getDay()));
    if (m_TitleLabel_Type1) m_TitleLabel_Type1->set_text(m_TitleString[0]);
    SetAwardBtnState_Type1(re.getIsGet());
    // A day without a table row or login offer passes an empty name, which clears the grid and
    // leaves no rewards of the previous day behind.
    FillItemGrid(m_ItemGrid_Type1.get(), row && row->Activity_Login ? row->Activity_Login->PropBag : std::string(), true);
}

void SevenDaysUIPanel::SetChargeReward(const QuerySevenDayListRe& re) {
    const SevenDaysInfo* row = XmlFile::Instance().GetSevenDaysInfoByNo(re.getDay());
    // Points into the table row's optional offer, or is null when the row or the offer is absent.
    // The target then reads 0 and the grid is emptied.
    const SevenDaysActivityInfo* act = row && row->Activity_Charge ? &*row->Activity_Charge : nullptr;
    const std::string target = std::to_string(act ? act->NeedGold : 0);
    if (m_TitleLabel_Type2) {
        const std::string args[] = {target};
        m_TitleLabel_Type2->set_text(FormatComposite(m_TitleString[1], args));
    }
    if (m_ProgressLabel_Type2) {
        // The first argument is the amount charged so far, the second the amount needed.
        const std::string args[] = {std::to_string(ShopPaymentData::get_CHARGE_NUM()), target};
        m_ProgressLabel_Type2->set_text(FormatComposite(m_TitleString[2], args));
    }
    SetAwardBtnState_Type2(re.getIsGet());
    FillItemGrid(m_ItemGrid_Type2.get(), act ? act->PropBag : std::string(), false);
}

void SevenDaysUIPanel::SetHalfPackage(const QuerySevenDayListRe& re) {
    const SevenDaysInfo* row = XmlFile::Instance().GetSevenDaysInfoByNo(re.getDay());
    const SevenDaysActivityInfo* act = row && row->Activity_BuyPackage ? &*row->Activity_BuyPackage : nullptr;
    // Kept for OnHalfPackageClick, which opens the details of this package; empty when the day has
    // no package.
    m_CurrentHalfPackage = act ? act->PropBag : std::string();
    // The table holds the reduced price and the normal one is shown as its double, so 60 gives 60
    // and 120. The 64-bit type keeps the doubling of a 32-bit price from overflowing.
    const int64_t price = act ? act->NeedGold : 0;
    if (m_HalfPricePackage_HalfPrice_Label) m_HalfPricePackage_HalfPrice_Label->set_text(std::to_string(price));
    if (m_HalfPricePackage_NormalPrice_Label) m_HalfPricePackage_NormalPrice_Label->set_text(std::to_string(price * 2));
    SetAwardBtnState_Type3(re.getIsGet(), re.getDay());
}

// State 1 is claimable, the one state that enables the button; 0 greys the same caption and 2
// greys the second one. An unknown state leaves the button as it was.
void SevenDaysUIPanel::SetAwardBtnState_Type1(uint8_t state) {
    switch (state) {
        case 0: SetCaption(m_AwardBtn_Type1.get(), kDisabledColour + m_BtnText[0], false); break;
        case 1: SetCaption(m_AwardBtn_Type1.get(), kEnabledColour + m_BtnText[0], true); break;
        case 2: SetCaption(m_AwardBtn_Type1.get(), kDisabledColour + m_BtnText[1], false); break;
        default: break;
    }
}

// Same states and captions as type 1, applied to the recharge reward's button.
void SevenDaysUIPanel::SetAwardBtnState_Type2(uint8_t state) {
    switch (state) {
        case 0: SetCaption(m_AwardBtn_Type2.get(), kDisabledColour + m_BtnText[0], false); break;
        case 1: SetCaption(m_AwardBtn_Type2.get(), kEnabledColour + m_BtnText[0], true); break;
        case 2: SetCaption(m_AwardBtn_Type2.get(), kDisabledColour + m_BtnText[1], false); break;
        default: break;
    }
}

void SevenDaysUIPanel::SetAwardBtnState_Type3(uint8_t state, int32_t day) {
    switch (state) {
        case 0: SetCaption(m_AwardBtn_Type3.get(), kDisabledColour + m_BtnText[2], false); break;
        case 1: {
            const int32_t price = PackagePrice(day);
            // An open offer keeps the enabled colour even when the gold is too low; only the click
            // is disabled. With a price of 60, 59 gold disables the button and 60 enables it. A
            // price of -1 means there is no package and also disables it.
            SetCaption(m_AwardBtn_Type3.get(), kEnabledColour + m_BtnText[2], price >= 0 && RoleGold() >= price);
            break;
        }
        case 2: SetCaption(m_AwardBtn_Type3.get(), kDisabledColour + m_BtnText[3], false); break;
        default: break;
    }
}

void SevenDaysUIPanel::RefreshActivieDays(int32_t curDay) {
    for (int i = 0; i < kDays; ++i) {
        engine::GameObject* dot = m_DayTabs[i].get();
        // The tab is reached as the parent of its "Prompt" dot, so a tab without that child is
        // skipped.
        engine::Transform* tab = dot ? dot->transform()->parent() : nullptr;
        // Slot i stands for day i + 1: with current day 3, slots 0 to 2 are enabled and the rest
        // are disabled. The click listener stays active, so a locked tab can still show its
        // dialog.
        if (auto* toggle = tab ? tab->gameObject()->GetComponent<widgets::UIToggle>() : nullptr) toggle->set_enabled(i < curDay);
    }
}

void SevenDaysUIPanel::RefreshRedDotData() {
    // Read once, so that all package offers in this pass are compared with the same amount.
    const int32_t gold = RoleGold();
    for (const auto& re : m_DataList) {
        if (!re) continue;
        // The server's day and type index the cache: a record outside it shows no dot.
        const int index = DotIndex(re->getDay(), re->getNo());
        if (index < 0) {
            // Logs the first bad record and stays quiet about later ones, since this method runs
            // again on each update.
            if (!badRecordLogged_)
                Logger::LogError(std::string(kPanelName) + ": offer of day " + std::to_string(re->getDay()) + " type " +
                                 std::to_string(re->getNo()) + " is outside days 1 to 7 and types 1 to 3; no red dot");
            badRecordLogged_ = true;
            continue;
        }
        // A dot means something can be claimed now. The package needs enough gold as well, the
        // same test that enables its button in SetAwardBtnState_Type3.
        bool flag = re->getIsGet() == 1;
        if (re->getNo() == 3) {
            const int32_t price = PackagePrice(re->getDay());
            flag = flag && price >= 0 && gold >= price;
        }
        m_RedDotCache[index] = flag;
    }
    for (int k = 0; k < kDays; ++k) {
        if (!m_DayTabs[k]) continue;
        // Day k + 1 owns three neighbouring entries, so day 3 (k = 2) reads 6, 7 and 8 and shows
        // its dot if one of them is set. The literal 3 must match kTypes, which DotIndex uses.
        m_DayTabs[k]->SetActive(m_RedDotCache[3 * k] || m_RedDotCache[3 * k + 1] || m_RedDotCache[3 * k + 2]);
    }
}

void SevenDaysUIPanel::RefreshDayTabRedDots() {
    // Finds the selected day's first entry, 12 for day 5; a day outside 1 to 7 gives -1 and leaves
    // the dots unchanged.
    const int base = DotIndex(m_SelectedDay, 1);
    if (base < 0) return;
    // The first function tab holds both the login and the recharge reward, so its dot joins types
    // 1 and 2; the second tab has type 3 alone.
    if (m_CurDayTabs[0]) m_CurDayTabs[0]->SetActive(m_RedDotCache[base] || m_RedDotCache[base + 1]);
    if (m_CurDayTabs[1]) m_CurDayTabs[1]->SetActive(m_RedDotCache[base + 2]);
}

int32_t SevenDaysUIPanel::PackagePrice(int32_t day) {
    const SevenDaysInfo* row = XmlFile::Instance().GetSevenDaysInfoByNo(day);
    // Returns -1 for a missing row or package, so callers can tell it from a price of 0, which
    // counts as affordable.
    return row && row->Activity_BuyPackage ? row->Activity_BuyPackage->NeedGold : -1;
}

int32_t SevenDaysUIPanel::RoleGold() {
    const auto& role = RoleData::Instance().get_RoleInfoResp();
    // Counts as 0 while there is no role info, so a package with a price above 0 is not offered as
    // affordable.
    return role ? role->getCoin() : 0;
}

}  // namespace game
