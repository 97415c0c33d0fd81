// The mine overview window: its tabs, rows, per-second refresh, collections and walks to a mine.
#include "features/worldmap/MineCheckPanel.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <string_view>
#include <type_traits>

#include "audio/AudioManager.h"
#include "city/RoleController.h"
#include "city/SceneData.h"
#include "city/SceneMain.h"
#include "core/AudioType.h"
#include "core/Logger.h"
#include "features/worldmap/MinePanels.h"
#include "features/worldmap/WorldMapMain.h"
#include "model/MineRobData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/records/MineRecords.h"
#include "net/records/WorldMapRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "ui/StringUtils.h"
#include "uibase/UIMgr.h"

namespace game {

// Shows mine data in four tabs, each a grid of rows cloned from an inactive template. Start wires
// the buttons, gets the own-mine lists by request in the city or from the cache on the world map,
// and opens the first tab. The Save methods take in lists and rebuild rows; a repeating timer then
// counts down the rows of the visible tab. A row's name is the link back to its data: clicks,
// timers and removals parse or compare it to find the list entry, so lists, rows and names must
// change together.
ENGINE_REGISTER_COMPONENT(MineCheckPanel);

namespace {

constexpr int64_t kMinuteMs = 60'000;
// Compared against differences of system time, so it is in milliseconds like kMinuteMs.
constexpr int64_t kJustNowMs = 19;  // a record at most this old reads "just now"
// Indexed by Tab value, as kTabPanels is, so both arrays must keep the order of that enum. The
// strings also serve as child names under "TypeBtns" and are what ChangeType compares a clicked
// button's name with.
constexpr const char* kTabNames[] = {"MyMine", "Mine", "Rob", "Record"};
constexpr const char* kTabPanels[] = {"MyMinePanel", "MinePanel", "RobPanel", "RecordPanel"};

// The panel that woke last. Read it through Instance(), which also turns a destroyed object into
// null.
MineCheckPanel* gOpen = nullptr;

int64_t Now() { return GlobalData::get_Instance().GetSystemTime(); }

std::string Text(const char* key) { return XmlFile::Instance().GetText(key); }
std::string LevelText(int32_t level) { return XmlFile::Instance().GetText("level", {std::to_string(level)}); }

// The part of a row name before the first "-" (all of it without one) and the one after.
std::string_view Head(std::string_view name) { return name.substr(0, name.find('-')); }
// Splits at the first dash, so a negative second part survives: "12--5" gives "-5". The view
// points into the string passed in, which must therefore outlive it and keep its content
// meanwhile.
std::string_view Tail(std::string_view name) {
    const size_t dash = name.find('-');
    return dash == std::string_view::npos ? std::string_view() : name.substr(dash + 1);
}
// Takes the whole text or nothing: "12" gives 12, while "12a", an empty text and a value beyond 64
// bits all give nullopt. This lets callers tell an unreadable row name from a real 0.
std::optional<int64_t> Number(std::string_view text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
std::optional<int32_t> Number32(std::string_view text) {
    const std::optional<int64_t> v = Number(text);
    // Tested before the cast, which would otherwise turn a too large number into a different,
    // valid-looking id.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*v);
}

// Accepts a null row and returns null for a missing child. The label, sprite, visibility and
// texture helpers build on this, so a prefab without some child just skips that part of the row.
engine::GameObject* Sub(engine::GameObject* row, const char* path) {
    engine::Transform* t = row ? row->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
widgets::UILabel* LabelOf(engine::GameObject* row, const char* path) {
    engine::GameObject* go = Sub(row, path);
    return go ? go->GetComponent<widgets::UILabel>() : nullptr;
}
void SetLabel(engine::GameObject* row, const char* path, const std::string& text) {
    if (widgets::UILabel* label = LabelOf(row, path)) label->set_text(text);
}
void SetSprite(engine::GameObject* row, const char* path, const std::string& name) {
    engine::GameObject* go = Sub(row, path);
    if (auto* sprite = go ? go->GetComponent<widgets::UISprite>() : nullptr) sprite->set_spriteName(name);
}
void Show(engine::GameObject* row, const char* path, bool shown) {
    if (engine::GameObject* go = Sub(row, path)) go->SetActive(shown);
}
void SetCollider(engine::GameObject* go, bool enabled) {
    if (auto* box = go ? go->GetComponent<engine::BoxCollider>() : nullptr) box->set_enabled(enabled);
}
// Assigns the click handler instead of adding one, so binding the same object again replaces the
// handler and a click still runs it once.
void Bind(engine::GameObject* go, MineCheckPanel* panel, void (MineCheckPanel::*handler)(engine::GameObject*)) {
    if (!go) return;
    using widgets::UIEventListener;
    UIEventListener::Get(go)->onClick = UIEventListener::VoidDelegate::Handler(panel, handler);
}
void SetHeroTexture(engine::GameObject* row, const char* path, int32_t heroNo) {
    engine::GameObject* go = Sub(row, path);
    auto* tex = go ? go->GetComponent<widgets::UITexture>() : nullptr;
    if (!tex) return;
    const HeroInfo* hero = XmlFile::Instance().GetHeroInfo(heroNo);
    // Without a hero row the texture already on the widget stays and the gap is logged.
    if (!hero) {
        Logger::LogWarning("MineCheckPanel: no hero row " + std::to_string(heroNo));
        return;
    }
    tex->set_mainTexture(ResourcesManager::get_Instance().GetHeroTexture(hero->Icon + "_y", false));
}
// 0 stands for a mine without occupier data, so such an entry still gets a well-formed row name.
int32_t PointOf(const MineCheckPanel::Mine& m) { return m && m->getZlDetail() ? m->getZlDetail()->getMinePointId() : 0; }
// Mine 12 at point 3 becomes "12-3". GetPrizeMyMine splits this name again and
// GetPrizeMyMineSuccess builds the same text to find the row, so a change of format has to be made
// in all of these places.
std::string RowName(const MineCheckPanel::Mine& m) {
    return std::to_string(m->getMineId()) + "-" + std::to_string(PointOf(m));
}
void Warn(const std::string& what) { Logger::LogWarning("MineCheckPanel: " + what); }

}  // namespace

MineCheckPanel* MineCheckPanel::Instance() { return gOpen && !gOpen->IsDestroyed() ? gOpen : nullptr; }

// ---- opening and closing ------------------------------------------------------------------------

void MineCheckPanel::Awake() {
    gOpen = this;
    // Subscribed here, before Start, so the handler can run while the child objects are still
    // unknown; RefreshRedPoint looks them up itself for that reason.
    RedDotData::Instance().OnRedDotsUpdatedEvent += {this, &MineCheckPanel::RefreshRedPoint};
}

void MineCheckPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    RedDotData::Instance().OnRedDotsUpdatedEvent -= {this, &MineCheckPanel::RefreshRedPoint};
    // Another panel may have registered itself in Awake before this one is destroyed; its pointer
    // must not be cleared.
    if (gOpen == this) gOpen = nullptr;
}

// Paths are relative to "RealPanel". A missing child is logged and returned as null, and the code
// using the result has to cope with that.
engine::GameObject* MineCheckPanel::Child(const std::string& path) const {
    engine::Transform* t = transform()->Find("RealPanel/" + path);
    if (!t) Warn("no \"RealPanel/" + path + "\"");
    return t ? t->gameObject() : nullptr;
}

// Runs its body once, guarded by found. The public entry points call it too, because data or
// events can reach the panel before Start has run.
void MineCheckPanel::FindChildObjs() {
    if (found) return;
    found = true;
    rulePanel = Child("Rule");
    for (int k = 0; k < TAB_COUNT; ++k) {
        btnTypes[k] = Child(std::string("TypeBtns/") + kTabNames[k]);
        const std::string panel = kTabPanels[k];
        TabWidgets& tab = tabs[k];
        tab.panel = Child(panel);
        tab.grid = Child(panel + "/ScrollView/Grid");
        tab.item = Child(panel + "/Item");
        // The item is the template for NewRow. It stays hidden and its clones are switched on one
        // by one.
        if (tab.item) tab.item->SetActive(false);
        // The record tab has no tip label, and just the free and robbable tabs have a refresh
        // button; the other slots keep their initial value.
        if (k != RECORD) {
            engine::GameObject* tip = Child(panel + "/Tip");
            tab.tip = tip ? tip->GetComponent<widgets::UILabel>() : nullptr;
        }
        if (k == CAN_MINE || k == ROB) tab.refresh = Child(panel + "/BtnRefresh");
    }
    engine::GameObject* robNum = Child("Info/RobNum");
    canRobNum = robNum ? robNum->GetComponent<widgets::UILabel>() : nullptr;
}

void MineCheckPanel::AddClickEvents() {
    Bind(Child("ButtonQue"), this, &MineCheckPanel::OpenRulePanel);
    Bind(Child("Rule/ButtonSure"), this, &MineCheckPanel::CloseRulePanel);
    Bind(Child("Window/BtnClose"), this, &MineCheckPanel::CloseUI);
    for (auto& button : btnTypes) Bind(button, this, &MineCheckPanel::ChangeType);
    Bind(tabs[CAN_MINE].refresh, this, &MineCheckPanel::RefreshCanMine);
    Bind(tabs[ROB].refresh, this, &MineCheckPanel::RefreshRobMine);
}

// The order matters: children first, then handlers, then the lists, then the first tab. On the
// world map the cached lists are in place before ChangeType, so the first tab builds its rows at
// once. In the city they are not there yet, and SaveMyMineData fills the visible tab later.
void MineCheckPanel::Start() {
    FindChildObjs();
    AddClickEvents();
    RefreshRedPoint();
    if (SceneMain::Instance()) {
        SceneMsgSender::QuerySelfMine();
    } else if (WorldMapMain::Instance()) {
        const MineRobData& data = MineRobData::Instance();
        selfMineList = data.GetSelfMineCacheList();
        rewardMineList = data.GetRewardCacheList();
        recordList = data.GetRecordCacheList();
        SetRobNum();
    }
    ChangeType(btnTypes[MY_MINE]);
    // First tick after one second, then one each second. Building a tab calls UpdateTime itself,
    // so its labels need not wait for the tick.
    InvokeRepeating(&MineCheckPanel::UpdateTime, 1.0f, 1.0f);
}

void MineCheckPanel::SetRobNum() {
    const MineRobData& data = MineRobData::Instance();
    // Shows the robberies left, the maximum less those made. Widening the first operand makes the
    // subtraction 64-bit.
    if (canRobNum) canRobNum->set_text(std::to_string(int64_t{data.GetMaxRobNum()} - data.GetRobNum()));
}

void MineCheckPanel::CloseUI(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void MineCheckPanel::OpenRulePanel(engine::GameObject*) {
    if (rulePanel) rulePanel->SetActive(true);
}

void MineCheckPanel::CloseRulePanel(engine::GameObject*) {
    if (rulePanel) rulePanel->SetActive(false);
}

void MineCheckPanel::RefreshRedPoint() {
    FindChildObjs();
    RedDotData& dots = RedDotData::Instance();
    Show(btnTypes[MY_MINE], "Prompt", dots.GetRedDotDataByType(RedDotType::ACTIVITY_MINE_REWARD) != 0);
    Show(btnTypes[RECORD], "Prompt", dots.GetRedDotDataByType(RedDotType::ACTIVITY_MINE_LOG) != 0);
}

// ---- tabs ---------------------------------------------------------------------------------------

bool MineCheckPanel::Shown(Tab tab) const { return tabs[tab].panel && tabs[tab].panel->activeSelf(); }

// Serves both as click handler and as the call that opens the first tab. Buttons are matched by
// name, not by pointer, and a null button changes nothing.
void MineCheckPanel::ChangeType(engine::GameObject* go) {
    FindChildObjs();
    if (!go) return;
    for (auto& button : btnTypes) {
        if (!button) continue;
        const bool selected = button->name() == go->name();
        Show(button, "BtnDown", selected);
        Show(button, "BtnUp", !selected);
        // The selected tab's button loses its collider, so it takes no further clicks until
        // another tab is chosen.
        SetCollider(button, !selected);
    }
    const std::string& name = go->name();
    if (name == kTabNames[MY_MINE]) ShowMyMinePanel();
    else if (name == kTabNames[CAN_MINE]) ShowCanMinePanel();
    else if (name == kTabNames[ROB]) ShowRobPanel();
    else if (name == kTabNames[RECORD]) ShowRecordPanel();
}

void MineCheckPanel::ShowTab(Tab shown) {
    for (int k = 0; k < TAB_COUNT; ++k)
        if (tabs[k].panel) tabs[k].panel->SetActive(k == shown);
}

void MineCheckPanel::ShowMyMinePanel() {
    ShowTab(MY_MINE);
    // Rows are built on the first visit once the list is known. Without a list the tab stays as it
    // is until SaveMyMineData builds it.
    if (selfMineList && !hasInitSelf) InitMyMinePanel();
}

void MineCheckPanel::SetRefreshUsable(Tab tab, bool usable) { SetCollider(tabs[tab].refresh, usable); }

void MineCheckPanel::ShowCanMinePanel() {
    ShowTab(CAN_MINE);
    // The request goes out on the first visit in this window's life; coming back to the tab shows
    // the rows already there. Newer data comes through the refresh button.
    if (hasReqMine) return;
    hasReqMine = true;
    SceneMsgSender::QueryCollectMine();
    // The button stays unusable while the request is pending; SaveCanMineData enables it again.
    // The robbable tab works the same way with SaveCanRobData.
    SetRefreshUsable(CAN_MINE, false);
}

void MineCheckPanel::ShowRobPanel() {
    ShowTab(ROB);
    if (hasReqRob) return;
    hasReqRob = true;
    SceneMsgSender::QueryLootMine();
    SetRefreshUsable(ROB, false);
}

void MineCheckPanel::ShowRecordPanel() {
    ShowTab(RECORD);
    if (!recordList) return;
    // The record tab is not part of the per-second refresh, so the ages of existing rows are
    // brought up to date each time the tab opens.
    if (hasInitRecord) UpdateRecordTime();
    else InitRecordPanel();
    engine::GameObject* prompt = Sub(btnTypes[RECORD], "Prompt");
    // Sent just while the red dot is showing, so opening the tab again without new records causes
    // no request.
    if (prompt && prompt->activeSelf()) SceneMsgSender::LookMineLog();
}

void MineCheckPanel::RefreshCanMine(engine::GameObject*) {
    SceneMsgSender::QueryCollectMine();
    SetRefreshUsable(CAN_MINE, false);
}

void MineCheckPanel::RefreshRobMine(engine::GameObject*) {
    SceneMsgSender::QueryLootMine();
    SetRefreshUsable(ROB, false);
}

// ---- rows ---------------------------------------------------------------------------------------

engine::GameObject* MineCheckPanel::NewRow(Tab tab) {
    // Returns null if the grid or the template is missing, and callers stop building then. The
    // clone joins as the last child, which keeps row order equal to creation order; the grid
    // assigns the real position later.
    TabWidgets& t = tabs[tab];
    if (!t.grid || !t.item) return nullptr;
    engine::GameObject* row = engine::Instantiate(t.item.get(), t.grid->transform());
    row->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    row->transform()->set_localScale(engine::Vector3(1, 1, 1));
    row->SetActive(true);
    return row;
}

void MineCheckPanel::RemoveRow(Tab, engine::GameObject* row) {
    if (!row) return;
    // Destruction takes effect later than this call, while detaching lowers the grid's child count
    // at once. ClearGrid loops until that count is 0 and the timer loops index children right
    // after a removal, so both depend on detaching first.
    row->transform()->SetParent(nullptr);
    engine::Destroy(row);
}

void MineCheckPanel::ClearGrid(Tab tab) {
    engine::GameObject* grid = tabs[tab].grid;
    if (!grid) return;
    while (grid->transform()->childCount() > 0) RemoveRow(tab, grid->transform()->GetChild(0)->gameObject());
}

void MineCheckPanel::RepositionGrid(Tab tab, bool alsoNextUpdate) {
    engine::GameObject* grid = tabs[tab].grid;
    auto* g = grid ? grid->GetComponent<widgets::UIGrid>() : nullptr;
    if (!g) return;
    g->Reposition();
    // Asks the grid for a second layout on its next update, in addition to the immediate one.
    if (alsoNextUpdate) g->set_repositionNow(true);
}

void MineCheckPanel::SetTip(Tab tab, const char* emptyKey) {
    engine::GameObject* grid = tabs[tab].grid;
    // Counts the rows really in the grid, not the list entries, since some entries get no row. A
    // missing grid counts as empty. With rows present the text is blanked.
    const bool empty = !grid || grid->transform()->childCount() == 0;
    if (tabs[tab].tip) tabs[tab].tip->set_text(empty ? Text(emptyKey) : std::string());
}

void MineCheckPanel::NoteUnlisted(engine::GameObject* row) {
    // The timers meet the same row every second; remembering its instance id limits the log to one
    // warning per row. The name would not do as key, as several robbable rows can share one.
    if (unlisted.insert(row->GetInstanceID()).second) Warn("row " + row->name() + " is no longer listed; not refreshed");
}

// ---- own mines ----------------------------------------------------------------------------------

void MineCheckPanel::SaveMyMineData(const std::vector<Mine>& list, const std::vector<Mine>& endList,
                                    const std::vector<Log>& defendList) {
    FindChildObjs();
    // Copies a list without its null entries. The loops over these lists dereference each entry
    // without a test.
    auto present = [](const auto& in) {
        std::remove_cvref_t<decltype(in)> out;
        for (const auto& e : in)
            if (e) out.push_back(e);
        return out;
    };
    selfMineList = present(list);
    rewardMineList = present(endList);
    recordList = present(defendList);
    // Keeps the newest entries, which are at the end: with 3 too many, the first 3 go.
    if (recordList->size() > static_cast<size_t>(kMaxRecordRows))
        recordList->erase(recordList->begin(), recordList->end() - kMaxRecordRows);
    MineRobData::Instance().SaveSelfMineCacheList(list);
    // Rebuilds the visible one of the two tabs. A hidden one that was not built yet is built from
    // these lists when it is opened.
    if (Shown(MY_MINE)) InitMyMinePanel();
    else if (Shown(RECORD)) InitRecordPanel();
    SetRobNum();
}

// Builds one row for both uses: a running mine with a check button and, with reward set, the same
// row turned by MakeRewardRow. The conversion comes last because it overrides the flag and the
// buttons set before.
engine::GameObject* MineCheckPanel::MakeMineRow(const Mine& entry, bool reward) {
    const std::shared_ptr<MineRoleRe>& occupier = entry->getZlDetail();
    engine::GameObject* row = NewRow(MY_MINE);
    if (!row) return nullptr;
    const bool own = occupier && occupier->getRoleId() == RoleData::Instance().GetRoleId();
    SetSprite(row, "Flag", own ? "kaicai" : "xiezhu");
    SetSprite(row, "Icon", std::to_string(entry->getMineNo()));
    SetLabel(row, "Name", occupier ? occupier->getRoleName() : std::string());
    SetLabel(row, "Lv", LevelText(occupier ? occupier->getHeroLevel() : 0));
    Show(row, "BtnCheck", true);
    Bind(Sub(row, "BtnCheck"), this, &MineCheckPanel::CheckMyMine);
    Show(row, "BtnGetPrize", false);
    row->set_name(RowName(entry));
    if (reward) MakeRewardRow(row);
    return row;
}

// Also used on a running row whose time is up. Hiding "Time" is more than looks: UpdateMyMineTime
// takes the first row without a visible time as the start of the reward rows and stops there.
void MineCheckPanel::MakeRewardRow(engine::GameObject* row) {
    SetSprite(row, "Flag", "wancheng");
    Show(row, "BtnCheck", false);
    Show(row, "BtnGetPrize", true);
    Bind(Sub(row, "BtnGetPrize"), this, &MineCheckPanel::GetPrizeMyMine);
    Show(row, "Time", false);
}

void MineCheckPanel::InitMyMinePanel() {
    hasInitSelf = true;
    ClearGrid(MY_MINE);
    if (!selfMineList) return;
    const int32_t ownId = RoleData::Instance().GetRoleId();
    // True for a point the role occupies itself. An entry without occupier data counts as helped.
    // With a helped A, an own B and a helped C, the rows come out as B, A, C, followed by the
    // rewards.
    auto mines = [&](const Mine& m) { return m->getZlDetail() && m->getZlDetail()->getRoleId() == ownId; };
    // The points the role mines first, then those it helps to hold, each in list order.
    for (bool mining : {true, false})
        for (const Mine& entry : *selfMineList)
            if (mines(entry) == mining) MakeMineRow(entry, false);
    if (rewardMineList)
        for (const Mine& entry : *rewardMineList) CreateRewardItem(entry);
    RepositionGrid(MY_MINE, false);
    // Fills the time labels right away, and may turn mines that ended before the build into reward
    // rows.
    UpdateTime();
    SetTip(MY_MINE, "mine_self_null");
}

void MineCheckPanel::CreateRewardItem(const Mine& entry) { MakeMineRow(entry, true); }

void MineCheckPanel::UpdateMyMineTime() {
    engine::GameObject* gridObj = tabs[MY_MINE].grid;
    if (!gridObj || !selfMineList) return;
    engine::Transform* grid = gridObj->transform();
    const int64_t now = Now();
    // The number of rows still to look at, not of all children. It shrinks whenever a finished row
    // moves to the end, so the loop does not run into rows it has just converted.
    int count = grid->childCount();
    bool moved = false;
    for (int k = 0; k < count;) {
        engine::GameObject* row = grid->GetChild(k)->gameObject();
        engine::GameObject* time = Sub(row, "Time");
        if (!time || !time->activeSelf()) break;  // the reward rows, always last
        const std::string_view mineId = Head(row->name());
        auto it = std::find_if(selfMineList->begin(), selfMineList->end(),
                               [&](const Mine& m) { return std::to_string(m->getMineId()) == mineId; });
        if (it == selfMineList->end() || !(*it)->getZlDetail()) {
            NoteUnlisted(row);
            ++k;
            continue;
        }
        // Negative once the end has passed; at exactly 0 the mine still counts as running.
        const int64_t remaining = (*it)->getZlDetail()->getEndTime() - now;
        RefreshTimeLabel(time->GetComponent<widgets::UILabel>(), remaining);
        if (remaining >= 0) {
            ++k;
            continue;
        }
        // Finished: its output waits; the row becomes a reward row at the bottom.
        if (rewardMineList) rewardMineList->push_back(*it);
        else rewardMineList = std::vector<Mine>{*it};
        selfMineList->erase(it);
        MakeRewardRow(row);
        row->transform()->SetAsLastSibling();
        moved = true;
        // k stays, because the next row has slid into this index. With A finished in A, B, C the
        // children become B, C, A; count drops to 2 and index 0 is now B.
        --count;
    }
    if (moved) RepositionGrid(MY_MINE, false);
}

void MineCheckPanel::CheckMyMine(engine::GameObject* go) {
    const Mine entry = OwnEntryOf(go, "looked at");
    if (!entry) return;
    if (MineDetailPanel* detail = MineDetailPanel::Open()) detail->InitIsMinging(entry);
}

// The button must be a direct child of the row, whose name starts with the mine id. The entry is
// looked up at the time of the click, so one replaced by UpdateMyMine is returned in its new
// state; null means the mine has left the list.
MineCheckPanel::Mine MineCheckPanel::OwnEntryOf(engine::GameObject* button, const char* what) const {
    engine::Transform* row = button ? button->transform()->parent() : nullptr;
    if (!row || !selfMineList) return nullptr;
    const std::string_view mineId = Head(row->gameObject()->name());
    for (const Mine& m : *selfMineList)
        if (std::to_string(m->getMineId()) == mineId) return m;
    Warn(std::string("the ") + what + " row " + row->gameObject()->name() + " is no longer listed");
    return nullptr;
}

void MineCheckPanel::GetPrizeMyMine(engine::GameObject* go) {
    engine::Transform* row = go ? go->transform()->parent() : nullptr;
    if (!row) return;
    const std::string& name = row->gameObject()->name();
    const std::optional<int32_t> mineId = Number32(Head(name)), point = Number32(Tail(name));
    // Both numbers must be readable and match one waiting reward, as a mine id may appear with
    // different points. Otherwise no request is sent.
    const bool listed = mineId && point && rewardMineList &&
                        std::any_of(rewardMineList->begin(), rewardMineList->end(), [&](const Mine& m) {
                            return m->getMineId() == *mineId && PointOf(m) == *point;
                        });
    if (!listed) return Warn("the collected row " + name + " is no longer listed");
    // Neither list nor row changes here. GetPrizeMyMineSuccess removes both, so the reward stays
    // collectable until then.
    SceneMsgSender::GetMinePrize(*mineId, *point);
}

// List and grid are handled separately: a reward whose row was never built is still dropped from
// the list, and a row without an entry is still removed.
void MineCheckPanel::GetPrizeMyMineSuccess(int32_t mineId, int32_t minePointId) {
    FindChildObjs();
    if (rewardMineList) {
        auto it = std::find_if(rewardMineList->begin(), rewardMineList->end(),
                               [&](const Mine& m) { return m->getMineId() == mineId && PointOf(m) == minePointId; });
        if (it != rewardMineList->end()) rewardMineList->erase(it);
    }
    engine::GameObject* grid = tabs[MY_MINE].grid;
    engine::Transform* row = grid ? grid->transform()->Find(std::to_string(mineId) + "-" + std::to_string(minePointId)) : nullptr;
    if (!row) return;
    RemoveRow(MY_MINE, row->gameObject());
    RepositionGrid(MY_MINE, true);
}

// Drops the entry and the first row whose name starts with this id. An id not in the list leaves
// the grid alone, so a row already turned into a reward stays.
void MineCheckPanel::DelMyMine(int32_t mineId) {
    FindChildObjs();
    if (!selfMineList) return;
    auto it = std::find_if(selfMineList->begin(), selfMineList->end(), [&](const Mine& m) { return m->getMineId() == mineId; });
    if (it == selfMineList->end()) return;
    selfMineList->erase(it);
    engine::GameObject* gridObj = tabs[MY_MINE].grid;
    if (!gridObj) return;
    engine::Transform* grid = gridObj->transform();
    const std::string id = std::to_string(mineId);
    for (int k = 0; k < grid->childCount(); ++k) {
        engine::GameObject* row = grid->GetChild(k)->gameObject();
        if (Head(row->name()) != id) continue;
        RemoveRow(MY_MINE, row);
        RepositionGrid(MY_MINE, true);
        return;
    }
}

// Swaps the stored entry and leaves the row's texts alone. The next tick reads the new end time
// through the mine id in the row's name.
void MineCheckPanel::UpdateMyMine(const Mine& entry) {
    if (!entry || !selfMineList) return;
    for (Mine& m : *selfMineList)
        if (m->getMineId() == entry->getMineId()) {
            m = entry;
            return;
        }
}

void MineCheckPanel::AddReward(const Mine& entry) {
    FindChildObjs();
    // Before the reward list is known the entry is dropped. If the tab was not built yet, the row
    // added here is no duplicate later, because InitMyMinePanel clears the grid first.
    if (!entry || !rewardMineList) return;
    rewardMineList->push_back(entry);
    CreateRewardItem(entry);
    RepositionGrid(MY_MINE, false);
    UpdateTime();
}

// ---- free and robbable mines --------------------------------------------------------------------

void MineCheckPanel::SaveCanMineData(const std::vector<MapMine>& list) {
    FindChildObjs();
    SetRefreshUsable(CAN_MINE, true);
    canMineList.emplace();
    for (const MapMine& m : list) {
        if (!m) continue;
        // Copies the table row into the entry, so later steps need no further lookup. A mine kind
        // without a table row gets an empty mineInfo, and InitCanMinePanel then leaves the entry
        // out.
        if (const MineInfo* row = XmlFile::Instance().GetMineInfo(m->getMineNo())) m->mineInfo = *row;
        else m->mineInfo.reset();
        canMineList->push_back(m);
    }
    InitCanMinePanel();
}

void MineCheckPanel::InitCanMinePanel() {
    ClearGrid(CAN_MINE);
    // Requires canMineList to be set; SaveCanMineData does that just before the call.
    for (const MapMine& entry : *canMineList) {
        const int32_t reward = MineDetailPanel::CalMineReward(*entry);
        if (reward == 0 || !entry->mineInfo) continue;  // nothing left to mine there
        engine::GameObject* row = NewRow(CAN_MINE);
        if (!row) break;
        engine::GameObject* out = Sub(row, "OutIcon/Sprite");
        if (auto* sprite = out ? out->GetComponent<widgets::UISprite>() : nullptr)
            MineDetailPanel::SetOutIcon(*entry->mineInfo, sprite);
        SetSprite(row, "Icon", std::to_string(entry->mineInfo->no));
        SetLabel(row, "Reward", std::to_string(reward));
        Bind(Sub(row, "BtnMine"), this, &MineCheckPanel::GoMine);
        // The position is the key by which PositionOf and UpdateCanMineTime find the entry again.
        row->set_name(std::to_string(entry->getPosition()));
    }
    RepositionGrid(CAN_MINE, true);
    UpdateTime();
    // Comes after UpdateTime, which can remove rows already expired; the tip has to count what is
    // left.
    SetTip(CAN_MINE, "mine_canmine_null");
}

void MineCheckPanel::SaveCanRobData(const std::vector<Mine>& list) {
    FindChildObjs();
    SetRefreshUsable(ROB, true);
    canRobList.emplace();
    for (const Mine& m : list)
        if (m) canRobList->push_back(m);
    InitRobPanel();
}

void MineCheckPanel::InitRobPanel() {
    ClearGrid(ROB);
    for (const Mine& entry : *canRobList) {
        const std::shared_ptr<MineRoleRe>& occupier = entry->getZlDetail();
        if (!occupier) {
            Warn("the robbable mine " + std::to_string(entry->getMineId()) + " came without its occupier");
            continue;
        }
        engine::GameObject* row = NewRow(ROB);
        if (!row) break;
        SetSprite(row, "Icon", std::to_string(entry->getMineNo()));
        SetLabel(row, "Name", occupier->getRoleName());
        SetLabel(row, "Lv", LevelText(occupier->getHeroLevel()));
        SetLabel(row, "FightValue", std::to_string(occupier->getFightValue()));
        SetHeroTexture(row, "HeadIcon", occupier->getHeroNo());
        Bind(Sub(row, "BtnRob"), this, &MineCheckPanel::GoRobMine);
        // Named by position, which the occupiers of one mine share, so the name alone does not
        // identify a row here; see UpdateCanRobTime.
        row->set_name(std::to_string(entry->getPosition()));
    }
    RepositionGrid(ROB, true);
    UpdateTime();
    SetTip(ROB, "mine_canrob_null");
}

void MineCheckPanel::UpdateCanMineTime() {
    engine::GameObject* gridObj = tabs[CAN_MINE].grid;
    if (!gridObj || !canMineList) return;
    engine::Transform* grid = gridObj->transform();
    const int64_t now = Now();
    for (int k = 0; k < grid->childCount();) {
        engine::GameObject* row = grid->GetChild(k)->gameObject();
        auto it = std::find_if(canMineList->begin(), canMineList->end(),
                               [&](const MapMine& m) { return std::to_string(m->getPosition()) == row->name(); });
        if (it == canMineList->end() || !(*it)->mineInfo) {
            NoteUnlisted(row);
            ++k;
            continue;
        }
        // Creation time plus lifetime in minutes, less now. A mine with a lifetime of 30 created
        // 10 minutes ago gives 1,200,000 ms, shown as "00:20:00".
        const int64_t remaining = (*it)->getCreateTime() + int64_t{(*it)->mineInfo->existTime} * kMinuteMs - now;
        RefreshTimeLabel(LabelOf(row, "Time"), remaining);
        if (remaining >= 0) {
            ++k;
            continue;
        }
        // Entry and row go together. k is not advanced, since the following row takes over this
        // index.
        canMineList->erase(it);
        RemoveRow(CAN_MINE, row);
    }
}

void MineCheckPanel::UpdateCanRobTime() {
    engine::GameObject* gridObj = tabs[ROB].grid;
    if (!gridObj || !canRobList) return;
    engine::Transform* grid = gridObj->transform();
    const int64_t now = Now();
    for (int k = 0; k < grid->childCount();) {
        engine::GameObject* row = grid->GetChild(k)->gameObject();
        // Occupiers of one mine share its position, the rows' name: the n-th row of a name shows
        // the n-th occupation there (the rows are built in the list's order), never the first's.
        int earlier = 0;
        for (int j = 0; j < k; ++j) earlier += grid->GetChild(j)->gameObject()->name() == row->name() ? 1 : 0;
        // The right side of the test runs just for entries of the same position, so earlier counts
        // those alone. With one earlier row of that name it starts at 1: the first match lowers it
        // to 0 and fails, the second succeeds. It is captured by reference, so the count lives on
        // across calls.
        auto it = std::find_if(canRobList->begin(), canRobList->end(), [&](const Mine& m) {
            return std::to_string(m->getPosition()) == row->name() && earlier-- == 0;
        });
        if (it == canRobList->end() || !(*it)->getZlDetail()) {
            NoteUnlisted(row);
            ++k;
            continue;
        }
        const int64_t remaining = (*it)->getZlDetail()->getEndTime() - now;
        RefreshTimeLabel(LabelOf(row, "Time"), remaining);
        if (remaining >= 0) {
            ++k;
            continue;
        }
        // Removing just one of the two would shift the count for later rows of the same position.
        canRobList->erase(it);
        RemoveRow(ROB, row);
    }
}

// Refreshes the visible tab alone; hidden ones catch up on a tick after they are shown. Since the
// panels build their rows after ShowTab, the call at the end of a build reaches the right tab.
void MineCheckPanel::UpdateTime() {
    if (Shown(MY_MINE)) UpdateMyMineTime();
    else if (Shown(CAN_MINE)) UpdateCanMineTime();
    else if (Shown(ROB)) UpdateCanRobTime();
}

// ---- going to a mine ----------------------------------------------------------------------------

int32_t MineCheckPanel::PositionOf(engine::GameObject* button, Tab tab) const {
    engine::Transform* row = button ? button->transform()->parent() : nullptr;
    if (!row) return 0;
    const std::string& name = row->gameObject()->name();
    bool listed = false;
    if (tab == CAN_MINE && canMineList)
        listed = std::any_of(canMineList->begin(), canMineList->end(),
                             [&](const MapMine& m) { return std::to_string(m->getPosition()) == name; });
    if (tab == ROB && canRobList)
        listed = std::any_of(canRobList->begin(), canRobList->end(),
                             [&](const Mine& m) { return std::to_string(m->getPosition()) == name; });
    const std::optional<int32_t> position = Number32(name);
    if (!listed || !position) {
        Warn("the chosen mine row " + name + " is no longer listed");
        return 0;
    }
    return *position;
}

void MineCheckPanel::GoMine(engine::GameObject* go) {
    if (const int32_t position = PositionOf(go, CAN_MINE)) GoToPosition(position);
}

void MineCheckPanel::GoRobMine(engine::GameObject* go) {
    const int32_t position = PositionOf(go, ROB);
    if (!position) return;
    // The own list holds mines the role occupies and those it helps to hold; a target at any of
    // their positions brings a tip instead of a walk. While that list is unknown the check is
    // skipped.
    if (selfMineList && std::any_of(selfMineList->begin(), selfMineList->end(),
                                    [&](const Mine& m) { return m->getPosition() == position; })) {
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowWordTips(Text("mine_repeat"));
        return;
    }
    GoToPosition(position);
}

void MineCheckPanel::GoToPosition(int32_t position) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(AudioType_SecondClassUIButtonClick);
    // The window closes before the walk starts. What follows uses the argument and the global
    // objects, none of the panel's members.
    CloseUI(nullptr);
    if (SceneMain::Instance()) {
        SceneData& scene = SceneData::Instance();
        scene.scTargetCityNo = 0;
        scene.worldMapTaskNpcCityNo = position;  // the map's set-up walks on to the mine
        // In the city the walk goes to the character that leads outside; on the world map the move
        // to the mine starts directly.
        const SceneNpcInfo* exit = XmlFile::Instance().GetSceneNpcInfo(scene.GetCurSceneNo(), SceneNpcInfo::Function::Outside);
        RoleController* role = RoleController::Instance();
        if (!exit || !role)
            return Warn("no way out of city " + std::to_string(scene.GetCurSceneNo()) + " to mine " + std::to_string(position));
        role->AutoPathToNpc(exit->no, {});
    } else if (WorldMapMain* map = WorldMapMain::Instance()) {
        map->MoveToMine(position);
    }
}

// ---- records ------------------------------------------------------------------------------------

void MineCheckPanel::InitRecordPanel() {
    // From now on AddRecordCache adds rows one by one. Before that it just extends the list, and
    // this method builds all of them.
    hasInitRecord = true;
    ClearGrid(RECORD);
    if (recordList)
        for (const Log& record : *recordList) CreateRecordItem(record);
    RepositionGrid(RECORD, true);
}

void MineCheckPanel::CreateRecordItem(const Log& record) {
    engine::GameObject* gridObj = tabs[RECORD].grid;
    if (!gridObj) return;
    engine::Transform* grid = gridObj->transform();
    // The oldest row (the highest leading number) leaves to keep the names' time part.
    while (grid->childCount() >= kMaxRecordRows) {
        engine::GameObject* oldest = nullptr;
        int64_t highest = INT64_MIN;
        for (int k = 0; k < grid->childCount(); ++k) {
            engine::GameObject* row = grid->GetChild(k)->gameObject();
            // A row whose name has no readable number counts as highest and so leaves first. The
            // comparison is strict, so among equal numbers the earliest child goes, which is the
            // oldest.
            const int64_t lead = Number(Head(row->name())).value_or(INT64_MAX);
            if (lead > highest) highest = lead, oldest = row;
        }
        RemoveRow(RECORD, oldest);
    }
    // Taken before the new row joins the grid, as the row's number is derived from it.
    const int rowsBefore = grid->childCount();
    engine::GameObject* row = NewRow(RECORD);
    if (!row) return;
    XmlFile& xml = XmlFile::Instance();
    const MineInfo* mine = xml.GetMineInfo(record->getMineNo());
    if (!mine) Warn("the record's mine kind " + std::to_string(record->getMineNo()) + " has no Mine row");
    const std::string mineName = mine ? mine->name : std::string();
    SetRecordTime(record->getTime(), LabelOf(row, "Time"));
    const uint8_t result = record->getFightResult();
    // Picks the flag and decides whose portrait, name and level are shown: the attacker's for 1
    // and 2, the record's own role for 3. With another value those widgets keep the template's
    // content and the tip is empty.
    SetSprite(row, "Flag", result == 1 ? "hengli" : "shibai");
    if (result == 1 || result == 2) {
        SetHeroTexture(row, "Icon", record->getAttackRoleHeroNo());
        SetLabel(row, "Name", record->getAttackRoleName());
        SetLabel(row, "Lv", LevelText(record->getAttackRoleLevel()));
    } else if (result == 3) {
        SetHeroTexture(row, "Icon", record->getRoleHeroNo());
        SetLabel(row, "Name", record->getRoleName());
        SetLabel(row, "Lv", LevelText(record->getRoleLevel()));
    }
    std::string tip;
    // A helper id of 0 means no helper. With one, the text also names the role the mine belongs to
    // in the record.
    const bool helped = record->getHelpRoleId() != 0;
    if (result == 1) {
        tip = helped ? xml.GetText("mine_log_4", {record->getRoleName(), mineName}) : xml.GetText("mine_log_2", {mineName});
    } else if (result == 2) {
        tip = helped ? xml.GetText("mine_log_3", {record->getRoleName(), mineName}) : xml.GetText("mine_log_1", {mineName});
    } else if (result == 3) {
        tip = xml.GetText("mine_log_5");
    }
    SetLabel(row, "Tip", tip);
    Show(row, "Rob", result == 2);
    if (result == 2) {
        engine::GameObject* out = Sub(row, "Rob/OutIcon/Sprite");
        if (auto* sprite = out ? out->GetComponent<widgets::UISprite>() : nullptr; sprite && mine)
            MineDetailPanel::SetOutIcon(*mine, sprite);
        SetLabel(row, "Rob/Num", std::to_string(record->getGetNum()));
    }
    // Numbers fall as rows are added: the first gets kMaxRecordRows, the next one less. In a full
    // grid one row has just been removed, so each further row gets 1. The part after the dash is
    // the record's time, which UpdateRecordTime reads back.
    row->set_name(std::to_string(kMaxRecordRows - rowsBefore) + "-" + std::to_string(record->getTime()));
}

void MineCheckPanel::UpdateRecordTime() {
    engine::GameObject* gridObj = tabs[RECORD].grid;
    if (!gridObj) return;
    engine::Transform* grid = gridObj->transform();
    for (int k = 0; k < grid->childCount(); ++k) {
        engine::GameObject* row = grid->GetChild(k)->gameObject();
        // The time comes from the row's name, so no list lookup is needed; a name without a
        // readable time keeps its old label.
        if (const std::optional<int64_t> time = Number(Tail(row->name())))
            SetRecordTime(*time, LabelOf(row, "Time"));
    }
}

void MineCheckPanel::AddRecordCache(const Log& record) {
    FindChildObjs();
    if (!record || !recordList) return;
    recordList->push_back(record);
    // One entry was added, so dropping one from the front is enough to return to the limit.
    // CreateRecordItem applies the same limit to the rows.
    if (recordList->size() > static_cast<size_t>(kMaxRecordRows)) recordList->erase(recordList->begin());
    if (hasInitRecord) CreateRecordItem(record);
    RepositionGrid(RECORD, true);
}

// ---- texts --------------------------------------------------------------------------------------

std::string MineCheckPanel::TimeText(int64_t ms) {
    // Values from -999 to -1 pass this test, but the divisions truncate towards zero and they read
    // "00:00:00" too.
    if (ms <= -1000) return "00:00:00";
    const int64_t hours = ms / 3'600'000;
    const int64_t minutes = (ms / 1000 - hours * 3600) / 60;
    // Total seconds less the whole minutes. 3,725,000 ms gives 1 hour, (3725 - 3600) / 60 = 2
    // minutes and 3725 - 62 * 60 = 5 seconds: "01:02:05". Hours are not wrapped into days, so they
    // can take more than two digits.
    const int64_t seconds = ms / 1000 - (ms / 60'000) * 60;
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(seconds));
    return text;
}

void MineCheckPanel::RefreshTimeLabel(widgets::UILabel* label, int64_t ms) {
    if (label) label->set_text(TimeText(ms));
}

std::string MineCheckPanel::RecordTimeText(int64_t time, int64_t now) {
    // A record time ahead of the local clock also lands here, so timeToNow is not asked about the
    // future.
    if (time >= now - kJustNowMs) return Text("mine_justnow");
    return StringUtils::timeToNow(time);
}

void MineCheckPanel::SetRecordTime(int64_t time, widgets::UILabel* label) {
    if (label) label->set_text(RecordTimeText(time, Now()));
}

}  // namespace game
