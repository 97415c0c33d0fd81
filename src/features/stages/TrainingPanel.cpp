/*
 * Runs the training window: type tabs, three slots that slide over the rows of the selected type,
 * and the way from a slot to the hero roster or a fight request. Awake finds the widgets, binds
 * the clicks, reads which types are open today and shows one. A tab click goes through
 * SwitchContentTo, which loads the rows, to ShowWindow, which fills the slots; the arrows call
 * ShowWindow on the same rows. Tabs and slots carry their type or level as object name, and the
 * click handlers read it back. The selected type and level live in ExpActivityData, not here.
 */
#include "features/stages/TrainingPanel.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <memory>
#include <string>

#include "audio/AudioManager.h"
#include "core/DateTime.h"
#include "core/Logger.h"
#include "features/gift/PackageItems.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/stages/ExpActivityData.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/CampaignRecords.h"
#include "net/records/PveFightRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/pve/PVEMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/GameRulesUI.h"
#include "ui/QLXJoystick.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrainingPanel);

namespace {

engine::Ref<TrainingPanel> gInstance;
using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;

constexpr uint8_t kTrainingFight = 4;
constexpr int32_t kSlideSound = 200064;  // AudioType_FirstClassUIButtonClick
constexpr int32_t kPageSound = 200005;   // AudioType_ChangePage
constexpr int32_t kGuideEndStep = 44;    // SSS_UserGuideEnd
// The three key tables are indexed by training type minus 1, so their entries must stay in type
// order and match TabCount.
constexpr const char* kDescKeys[] = {"TrainUI_22", "TrainUI_23", "TrainUI_24", "TrainUI_25", "TrainUI_26", "TrainUI_37"};
// Keys of Base rows whose Amount holds the weekday digits on which the type is open.
constexpr const char* kOpenDayKeys[] = {"Condition397", "Condition398", "Condition399",
                                        "Condition400", "Condition401", "Condition424"};
constexpr const char* kClosedKeys[] = {"TrainUI_27", "TrainUI_28", "TrainUI_29", "TrainUI_30", "TrainUI_31", "TrainUI_37"};
constexpr int32_t kTitleKeys = 10;  // "TrainUI_41" to "TrainUI_50"

// The whole text must be a number; an empty name, "3a" or an overflowing value gives nullopt,
// which callers treat as no type or level.
std::optional<int32_t> Number(std::string_view text) {
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

void Dialog(const std::string& text) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(text);
}

void Sound(int32_t id) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(id);
}

// The FixedText with {0} replaced by arg.
std::string FormatFixed(const char* key, const std::string& arg) {
    std::string text = XmlFile::Instance().GetFixedText(key);
    // The search goes on behind the inserted text, so an arg that itself contains "{0}" is not
    // replaced again and cannot keep the loop running.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + arg.size())) text.replace(at, 3, arg);
    return text;
}

std::string Two(int32_t n) { return n < 10 ? std::string("0").append(std::to_string(n)) : std::to_string(n); }

}  // namespace

TrainingPanel* TrainingPanel::Instance() { return gInstance.get(); }

// The selection is read from shared data, so it can outlast the panel; this is why Init2 forces
// its first switch.
int32_t TrainingPanel::get_m_SelectedTabIndex() const { return ExpActivityData::m_CurTrainingType; }

void TrainingPanel::set_m_SelectedTabIndex(int32_t type) { ExpActivityData::Instance().set_m_CurTrainingType(type); }

int32_t TrainingPanel::ServerWeekday() {
    // Day 0 of the ticks (0001-01-01) was a Monday.
    const int64_t days = GlobalData::get_Instance().GetSystemTimeDate().Ticks() / DateTime::TicksPerDay;
    // Gives 1 for Monday to 7 for Sunday: day 9 has remainder 2 and yields 3, a Wednesday.
    return static_cast<int32_t>(days % 7) + 1;
}

// Remaining attempts for types 1 to 6 from the role data; an unknown type counts as having none,
// so callers treat it as used up.
uint8_t TrainingPanel::LeftTimes(int32_t type) {
    const RoleData& role = RoleData::Instance();
    switch (type) {
        case 1: return role.get_ExpLeftTimes1();
        case 2: return role.get_ExpLeftTimes2();
        case 3: return role.get_ExpLeftTimes3();
        case 4: return role.get_ExpLeftTimes4();
        case 5: return role.get_ExpLeftTimes5();
        case 6: return role.get_ExpLeftTimes6();
        default: return 0;
    }
}

void TrainingPanel::Awake() {
    gInstance = this;
    // InitUI must come before Init2, which binds the buttons found here and writes to the labels.
    InitUI();
    m_IsEnteringFight = false;
    Init2();
}

void TrainingPanel::Start() {
    // The guide is checked in Start, when Awake has already bound the tabs and filled the slots.
    UserGuide* guide = UserGuide::Instance();
    UG_Main* main = UG_Main::Instance();
    if (guide && main && (guide->NeedShowOut(kGuideEndStep) || guide->needCheckFunctionGuide)) main->CheckAfterEnterTrainingPanel();
}

void TrainingPanel::OnDestroy() {
    // Cleared only if it still points here, so that a newer panel which has already registered
    // itself is not lost when the old one goes.
    if (gInstance.get() == this) gInstance = nullptr;
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    mBtnClose = mBtnRules = m_MoveToLeftBtn = m_MoveToRightBtn = nullptr;
    m_TabBtns.clear();
    m_TabContents = {};
    m_TabLeftTimesLabel = m_DescLabel = nullptr;
}

// Looks up buttons and labels by path. A missing object leaves its reference null, and the later
// code tests each one before use.
void TrainingPanel::InitUI() {
    auto button = [this](const char* path) -> widgets::UIButton* {
        engine::Transform* t = transform()->Find(path);
        return t ? t->gameObject()->GetComponent<widgets::UIButton>() : nullptr;
    };
    auto label = [this](const char* path) -> widgets::UILabel* {
        engine::Transform* t = transform()->Find(path);
        return t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
    };
    mBtnClose = button("RealPanel/Window/BtnClose");
    mBtnRules = button("RealPanel/Window/RulesBtn");
    m_MoveToLeftBtn = button("RealPanel/Items/2/LeftButton");
    m_MoveToRightBtn = button("RealPanel/Items/2/RightButton");
    m_TabLeftTimesLabel = label("RealPanel/Items/2/Count");
    m_DescLabel = label("RealPanel/Items/2/Desc");
}

void TrainingPanel::Init2() {
    auto bind = [this](widgets::UIButton* b, void (TrainingPanel::*handler)(engine::GameObject*)) {
        if (b) Listener::Get(b->gameObject())->onClick += Click(this, handler);
    };
    bind(mBtnClose.get(), &TrainingPanel::OnClickBtnClose);
    bind(mBtnRules.get(), &TrainingPanel::OnClickBtnRules);
    bind(m_MoveToLeftBtn.get(), &TrainingPanel::MoveToLeft);
    bind(m_MoveToRightBtn.get(), &TrainingPanel::MoveToRight);
    m_TabBtns.clear();
    if (engine::Transform* tabs = transform()->Find("RealPanel/TypeBtns")) {
        for (int i = 0; i < tabs->childCount(); ++i) {
            engine::GameObject* tab = tabs->GetChild(i)->gameObject();
            m_TabBtns.emplace_back(tab);
            // Only tabs that already carry a listener get the click handler; Get is not used here
            // to add one to the others.
            if (tab->GetComponent<Listener>()) Listener::Get(tab)->onClick += Click(this, &TrainingPanel::OnClick_Tab1);
            if (auto* toggle = tab->GetComponent<widgets::UIToggle>())
                widgets::EventDelegate::Add(toggle->onChange, widgets::EventDelegate::Callback(this, &TrainingPanel::OnTabChanged));
        }
    }
    for (int n = 1; n <= 3; ++n) {
        engine::Transform* slot = transform()->Find("RealPanel/Items/2/ItemGrid/" + std::to_string(n));
        // The slot is stored even when it is null; ShowWindow then fills none of the three.
        m_TabContents[static_cast<size_t>(n - 1)] = slot;
        if (engine::Transform* open = slot ? slot->Find("Open") : nullptr)
            Listener::Get(open->gameObject())->onClick += Click(this, &TrainingPanel::OnClickContentItem);
    }
    const std::string today = std::to_string(ServerWeekday());
    XmlFile& xml = XmlFile::Instance();
    for (int j = 0; j < TabCount; ++j) {
        const BaseInfo* row = xml.GetBaseInfo(kOpenDayKeys[j]);
        if (!row) {
            Logger::LogError(std::string("TrainingPanel: no Base row ") + kOpenDayKeys[j] + ", the screen stays empty");
            return;
        }
        // The day is looked for as a digit in the text: with Amount "1,3,5" the type is open on
        // weekday 3 and closed on weekday 4.
        m_TabIsOpen[static_cast<size_t>(j)] = row->Amount.find(today) != std::string::npos;
    }
    // Type 6 goes first whenever it is open; otherwise the lowest open type is taken, so with 2
    // and 4 open the window starts on 2. With nothing open it falls back to 1, whose slots then
    // answer a tap with the closed text.
    int32_t first = 1;
    if (m_TabIsOpen[5]) {
        first = 6;
    } else {
        for (int j = 0; j < 5; ++j)
            if (m_TabIsOpen[static_cast<size_t>(j)]) {
                first = j + 1;
                break;
            }
    }
    for (auto& tab : m_TabBtns) {
        if (!tab) continue;
        // startsActive is set before the tab is activated, so that a toggle starting up at that
        // point already finds its first state. A tab whose name is no number never matches.
        if (auto* toggle = tab->GetComponent<widgets::UIToggle>()) toggle->startsActive = Number(tab->name()) == first;
        tab->SetActive(true);
    }
    // Forced because the stored type may already equal first from an earlier opening, and an
    // unforced call would then return with the slots unfilled.
    SwitchContentTo(first, true);
    RefreshRedDotsByLeftTimes();
}

void TrainingPanel::SwitchContentTo(int32_t tabIndex, bool forceUpdate) {
    if (!forceUpdate && tabIndex == get_m_SelectedTabIndex()) return;
    set_m_SelectedTabIndex(tabIndex);
    // A type without rows leaves an empty list, not the rows of the former tab; ShowWindow then
    // hides the slots and disables both arrows.
    const auto* list = XmlFile::Instance().GetExpActivityDataListByType(tabIndex);
    m_CurActivityData = list ? *list : std::vector<ExpActivityXMLInfo>{};
    const int32_t n = static_cast<int32_t>(m_CurActivityData.size());
    const int32_t level = HeroData::Instance().GetMainHeroLevel();
    int32_t first = 0;
    // k is the first row from index 2 on that the hero's level does not reach, and the third slot
    // takes the row before it: with 8 rows and k = 5, first is 2 and the slots show rows 2, 3 and
    // 4. For k = 2 that would give -1, hence the 0. If no such row exists, the last three rows are
    // shown; with fewer than three rows the window starts at 0.
    if (n >= 3) {
        int32_t k = -1;
        for (int32_t i = 2; i < n; ++i)
            if (m_CurActivityData[static_cast<size_t>(i)].RequireLevel > level) {
                k = i;
                break;
            }
        first = k == 2 ? 0 : k > 2 ? k - 3 : n - 3;
    }
    ShowWindow(first);
    // The clamp keeps the table index within 0 to 5 for a type outside 1 to 6.
    if (m_DescLabel) m_DescLabel->set_text(XmlFile::Instance().GetFixedText(kDescKeys[std::clamp(tabIndex, 1, 6) - 1]));
    if (m_TabLeftTimesLabel) m_TabLeftTimesLabel->set_text(std::to_string(LeftTimes(tabIndex)));
}

// The three slots from list index `first`; the third slot's index is kept (0 for fewer than two).
void TrainingPanel::ShowWindow(int32_t first) {
    const int32_t n = static_cast<int32_t>(m_CurActivityData.size());
    m_CurThirdItemIndex = n >= 3 ? first + 2 : n == 2 ? 1 : 0;
    const bool all = std::all_of(m_TabContents.begin(), m_TabContents.end(), [](const auto& t) { return bool(t); });
    if (all)
        for (int32_t s = 0; s < 3; ++s) {
            // A slot past the end of the list gets a null row, which makes InitSubItem hide it:
            // with two rows, the third slot disappears.
            const int32_t i = first + s;
            InitSubItem(m_TabContents[static_cast<size_t>(s)].get(), i < n ? &m_CurActivityData[static_cast<size_t>(i)] : nullptr);
        }
    RefreshArrowBtnStatus();
}

void TrainingPanel::InitSubItem(engine::Transform* trans, const ExpActivityXMLInfo* info) {
    if (!trans) return;
    if (!info) {
        // A hidden slot is renamed too, so that it does not keep the level of the row it showed
        // before.
        trans->gameObject()->set_name("0");
        trans->gameObject()->SetActive(false);
        return;
    }
    // The name is the row's level, and OnClickContentItem parses it to find out which activity was
    // tapped.
    trans->gameObject()->set_name(std::to_string(info->Level));
    trans->gameObject()->SetActive(true);
    // The row's place in the whole list, not the slot number, so that icon and title stay with the
    // row while the window slides.
    const int32_t i = GetIndexOfCurActivityDataByLevel(info->Level);
    if (engine::Transform* iconT = trans->Find("Open/Icon"))
        if (auto* icon = iconT->gameObject()->GetComponent<widgets::UISprite>()) {
            // Six icons repeat in turn: index 4 gives "05", index 5 has remainder 0 and becomes
            // "06", and index 6 starts again at "01".
            const int32_t number = (i + 1) % 6;
            icon->set_spriteName(Two(number == 0 ? 6 : number));
            icon->MakePixelPerfect();
        }
    XmlFile& xml = XmlFile::Instance();
    if (engine::Transform* titleT = trans->Find("Open/Title"))
        if (auto* title = titleT->gameObject()->GetComponent<widgets::UILabel>()) {
            // Both branches set text and colour, because a slot is reused for other rows and would
            // otherwise keep the look of the previous one.
            if (HeroData::Instance().GetMainHeroLevel() < info->RequireLevel) {
                title->set_text(FormatFixed("TrainUI_4", std::to_string(info->RequireLevel)));
                title->set_color(engine::Color(26 / 255.0f, 221 / 255.0f, 0, 1));
            } else {
                // Indexes 0 to 9 map to "TrainUI_41" to "TrainUI_50"; later rows share the last
                // title.
                title->set_text(xml.GetFixedText("TrainUI_" + std::to_string(41 + std::min(i, kTitleKeys - 1))));
                title->set_color(engine::Color(1, 204 / 255.0f, 0, 1));
            }
        }
    engine::Transform* grid = trans->Find("Rewards/Grid");
    if (!grid) return;
    // Goes from the last child to the first because detaching one shifts the indexes behind it.
    // Old cells are detached before Destroy so that Reposition below cannot still count them;
    // children with "XXOO" in their name are kept.
    for (int c = grid->childCount() - 1; c >= 0; --c) {
        engine::GameObject* child = grid->GetChild(c)->gameObject();
        if (child->name().find("XXOO") != std::string::npos) continue;
        child->transform()->SetParent(nullptr, false);
        engine::Destroy(child);
    }
    // Without this return, the loop below would run once on an empty list and add a cell with no
    // item.
    if (info->CanDropItemString.empty()) return;
    size_t start = 0;
    // Splits at the commas: for "a,b" the first pass takes "a" and moves start to 2, the second
    // finds no comma, takes "b" and leaves the loop.
    while (start <= info->CanDropItemString.size()) {
        const size_t comma = info->CanDropItemString.find(',', start);
        const std::string text = info->CanDropItemString.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        PropBagInfo::Item item;
        item.ItemName = text;
        engine::GameObject* go = widgets::NGUITools::AddChild(grid->gameObject());
        go->set_name(text);
        engine::GameObject* name = widgets::NGUITools::AddChild(go);
        name->set_name("Name");
        auto* label = name->AddComponent<widgets::UILabel>();
        label->set_fontSize(18);
        label->set_width(120);
        label->set_height(24);
        go->AddComponent<PackageDetailItem>()->Init(item.GetPropNo(), 0, false);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (auto* layout = grid->gameObject()->GetComponent<widgets::UIGrid>()) layout->Reposition();
}

// Gives the first row with that level, and 0 when there is none, so the result alone does not tell
// a miss from the first row.
int32_t TrainingPanel::GetIndexOfCurActivityDataByLevel(int32_t level) const {
    for (size_t i = 0; i < m_CurActivityData.size(); ++i)
        if (m_CurActivityData[i].Level == level) return static_cast<int32_t>(i);
    return 0;
}

void TrainingPanel::MoveToLeft(engine::GameObject*) {
    Sound(kSlideSound);
    MoveSubItem(false);
}

void TrainingPanel::MoveToRight(engine::GameObject*) {
    Sound(kSlideSound);
    MoveSubItem(true);
}

void TrainingPanel::MoveSubItem(bool isRight) {
    const int32_t n = static_cast<int32_t>(m_CurActivityData.size());
    if (n < 3) {
        SetArrowBtnEnable(m_MoveToLeftBtn.get(), false);
        SetArrowBtnEnable(m_MoveToRightBtn.get(), false);
        return;
    }
    // a is the list index the third slot would get, so it must lie within 2 to n - 1. With 5 rows
    // and the third slot at 4, a step right gives 5 and nothing moves; a step left gives 3 and
    // shows rows 1 to 3.
    const int32_t a = m_CurThirdItemIndex + (isRight ? 1 : -1);
    if (a < 2 || a >= n) return;
    ShowWindow(a - 2);
}

void TrainingPanel::RefreshArrowBtnStatus() {
    // Left is possible only when a row lies before the first slot, right only when one lies after
    // the third. With two rows the kept index is 1, so both arrows are off.
    SetArrowBtnEnable(m_MoveToLeftBtn.get(), m_CurThirdItemIndex > 2);
    SetArrowBtnEnable(m_MoveToRightBtn.get(), m_CurThirdItemIndex < static_cast<int32_t>(m_CurActivityData.size()) - 1);
}

void TrainingPanel::SetArrowBtnEnable(widgets::UIButton* btn, bool isEnable) {
    if (btn) btn->set_isEnabled(isEnable);
}

void TrainingPanel::RefreshRedDotsByLeftTimes() {
    // Dots are matched by position, tab j standing for type j + 1, so the tabs must be laid out in
    // type order; with any other number of tabs no dot is touched.
    if (m_TabBtns.size() != static_cast<size_t>(TabCount)) return;
    for (int j = 0; j < TabCount; ++j) {
        engine::GameObject* tab = m_TabBtns[static_cast<size_t>(j)].get();
        engine::Transform* dot = tab ? tab->transform()->Find("Prompt") : nullptr;
        if (dot) dot->gameObject()->SetActive(LeftTimes(j + 1) != 0);
    }
}

void TrainingPanel::OnClick_Tab1(engine::GameObject* go) {
    if (!go) return;
    // Not forced, so tapping the tab already selected neither reloads the rows nor moves the
    // window back.
    if (std::optional<int32_t> type = Number(go->name())) SwitchContentTo(*type, false);
}

void TrainingPanel::OnTabChanged() {
    ++curToggleChangeIndex;
    if (curToggleChangeIndex <= TabCount) return;  // the toggles' first states
    // One switch changes two toggles, the one left and the one chosen, so the sound plays on every
    // second call: with six tabs, on calls 8, 10 and so on.
    if ((curToggleChangeIndex - TabCount) % 2 == 0) Sound(kPageSound);
}

// Checks the opening day first, then the attempts left, then the hero's level, and shows the
// message of the first check that fails. The tapped object is the slot's "Open" child, so the
// level is read from its parent's name.
void TrainingPanel::OnClickContentItem(engine::GameObject* go) {
    engine::Transform* parent = go ? go->transform()->parent() : nullptr;
    if (!parent) return;
    const int32_t type = get_m_SelectedTabIndex();
    XmlFile& xml = XmlFile::Instance();
    if (type >= 1 && type <= TabCount && !m_TabIsOpen[static_cast<size_t>(type - 1)]) {
        Dialog(xml.GetFixedText(kClosedKeys[type - 1]));
        return;
    }
    // The range test comes before LeftTimes and also catches a type that the day check above had
    // to pass over to keep its table index valid.
    if (type < 1 || type > TabCount || LeftTimes(type) == 0) {
        Dialog(xml.GetFixedText("TrainUI_51"));
        return;
    }
    const std::optional<int32_t> level = Number(parent->gameObject()->name());
    const ExpActivityXMLInfo* row = level ? xml.GetExpActivityInfo(*level) : nullptr;
    if (!row) return;
    // Without a main hero the level counts as 1, so only rows that require no more than that can
    // be entered.
    const int32_t heroLevel = HeroData::Instance().GetMainHeroInfoRe() ? HeroData::Instance().GetMainHeroLevel() : 1;
    if (heroLevel < row->RequireLevel) {
        Dialog(FormatFixed("TrainUI_4", std::to_string(row->RequireLevel)));
        return;
    }
    // Stored before the roster opens, because the roster is handed only the operation type and not
    // the level.
    ExpActivityData::Instance().set_m_CurTrainingLevel(*level);
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("NewHerosUIPanel", true) : nullptr;
    if (auto* roster = opened ? opened->gameObject()->GetComponent<NewHerosUIPanel>() : nullptr) {
        // The operation type is set first, so that Init already runs with the training mode
        // chosen.
        roster->SetOpType(NewHerosUIPanel::OperateType::TRAINING);
        roster->Init();
    }
}

void TrainingPanel::OnClick_DisabledTab(engine::GameObject* go) {
    engine::Transform* parent = go ? go->transform()->parent() : nullptr;
    const std::optional<int32_t> type = parent ? Number(parent->gameObject()->name()) : std::nullopt;
    // The range test protects the table index; a parent whose name is no type shows no message.
    if (type && *type >= 1 && *type <= TabCount) Dialog(XmlFile::Instance().GetFixedText(kClosedKeys[*type - 1]));
}

void TrainingPanel::OnClickBtnClose(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("TrainingPanel");
    // The joystick is switched on again even when there is no UI manager to close the window.
    if (QLXJoystick* stick = QLXJoystick::instance()) stick->SetEnabled(true);
}

void TrainingPanel::OnClickBtnRules(engine::GameObject*) {
    XmlFile& xml = XmlFile::Instance();
    GameRulesUI::ShowRules(xml.GetFixedText("TrainUI_RuleTitle"), xml.GetFixedText("TrainUI_RuleContent"));
}

// Turns the saved line-up into a start request for the given level, which is sent as text. The
// result is that of StartPassReq; false also means that nothing was sent because of an earlier
// return.
bool TrainingPanel::Go2ActivityFight(int32_t level) {
    if (m_IsEnteringFight) return false;
    m_IsEnteringFight = true;
    const auto& lineUp = ExpActivityData::Instance().GetCurFormationDataList();
    if (lineUp.empty()) {
        Logger::LogWarning("TrainingPanel: no saved training line-up, nothing sent");
        return false;
    }
    RecordList<StartFightPosInfo> lines;
    for (const auto& slot : lineUp) {
        // Empty slots are left out, so the request can hold fewer entries than the line-up; each
        // entry keeps its own deploy position, so the gaps do no harm to the order.
        if (!slot) continue;
        auto line = std::make_shared<StartFightPosInfo>();
        line->setRoleId(RoleData::Instance().GetRoleId());
        line->setHeroId(slot->getHeroId());
        line->setDeployPos(slot->getDeployPos());
        lines.push_back(line);
    }
    return PVEMsgSender::StartPassReq(kTrainingFight, 1, std::to_string(level), lines);
}

// The argument is not used: the count is read again from the role data for the type now selected,
// whichever type the update was about.
void TrainingPanel::LeftTimesUpdated(uint8_t) {
    if (m_TabLeftTimesLabel) m_TabLeftTimesLabel->set_text(std::to_string(LeftTimes(get_m_SelectedTabIndex())));
}

}  // namespace game
