/*
 * Runs the arena screen and its match and rank tabs: button clicks send requests, and the setters
 * given the replies redraw rows, card and labels. Awake binds the widgets and the three tab panes
 * first, then selects a tab and asks for the arena data. Ids travel in object names: a match item
 * is named "roleId_arenaId" and a rank row by its place, and the click handlers parse those names
 * back. The match tab takes its cool-down from the reply held by the screen. Dialog and timer
 * callbacks are free functions that look up the open screen when they run.
 */
#include "features/pvp/AsyncPvpUIPanel.h"

#include <algorithm>
#include <any>

#include "core/Logger.h"
#include "core/CommonUtils.h"
#include "core/DateTime.h"
#include "core/TextParse.h"
#include "core/TimeRecount.h"
#include "features/hero/AdvancedEquipTipDataScreens.h"
#include "tables/ConditionInfo.h"
#include "features/pvp/RankPageRows.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "features/hero/NewHeroCommonHeadShow.h"
#include "model/AdvancedEquipTipData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "protocol/scene/SceneMsgSender.h"
#include "protocol/shop/ShopMsgSender.h"
#include "tables/HeroRows.h"
#include "uibase/UIMgr.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "net/records/ArenaRecords.h"
#include "net/records/FightDeployRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/StoreRecords.h"
#include "protocol/arena/AsyncMsgSender.h"
#include "protocol/pve/PVEMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsPrompts.h"
#include "ui/CommonUtilsRules.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AsyncPvpUIPanel);

namespace {

// Set by Awake, looked up again by get_Instance when empty, and cleared by OnDestroy if it still
// names the screen being destroyed.
engine::Ref<AsyncPvpUIPanel> gInstance;

constexpr uint8_t kArenaFightType = 2;
// The leader's deploy position. Fight values are summed over positions 1 to 5, both ends included;
// heroes at other positions add nothing.
constexpr int32_t kFirstSlot = 1;
constexpr int32_t kLastFightSlot = 5;
constexpr uint8_t kArenaStore = 1;
constexpr int32_t kGuideStep = 44;
// Extra scroll distance that ScrollToRow adds on pages after the first, and at the end of a full
// page.
constexpr float kPageDrop = 56.0f;
using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;

// Returns text, not a number, because one of the rows read here holds a time of day. A missing row
// gives an empty string, which the labels show as blank.
std::string BaseAmount(std::string_view no) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(no);
    return row ? row->Amount : std::string();
}

// The prizes of a place: the prop bag of its ArenaPrize band, "gold", "courage" and "money" on
// the row's "Grid" labels with their maxNum; then "Grid" laid out again. A place without a
// band or bag clears the three labels (logged).
void ShowPrizes(engine::Transform* row, int32_t place) {
    // Pairs an item name in the prop bag with the label that shows its amount; bag items with
    // other names are passed over.
    static constexpr std::pair<const char*, const char*> kLabels[] = {
        {"gold", "Grid/LabelGetGold"}, {"courage", "Grid/LabelGetPvpMoney"}, {"money", "Grid/LabelGetMoney"}};
    const XmlFile& xml = XmlFile::Instance();
    const ArenaPrizeInfo* band = xml.GetArenaPrizeInfo(place);
    // A missing band also ends up as a null list, so both failures share the branch that clears
    // the labels.
    const auto* items = band ? xml.GetPropBagItemList(band->PlaceDropNo) : nullptr;
    if (!items) {
        Logger::LogWarning("arena: place " + std::to_string(place) + " has no ArenaPrize band or prop bag");
        for (const auto& [name, path] : kLabels) rankpage::SetText(row, path, std::string());
    } else {
        for (const PropBagInfo::Item& item : *items)
            for (const auto& [name, path] : kLabels)
                if (item.ItemName == name) rankpage::SetText(row, path, std::to_string(item.maxNum));
    }
    if (engine::Transform* grid = row->Find("Grid"))
        if (auto* g = grid->gameObject()->GetComponent<widgets::UIGrid>()) g->Reposition();
}

// The reset dialog's OK: the open screen's match tab pays for the reset.
void ResetFromDialog(std::any) {
    // The screen is looked up when OK is pressed instead of being captured when the dialog opens,
    // so one destroyed in between is not touched.
    if (AsyncPvpUIPanel* screen = AsyncPvpUIPanel::get_Instance()) screen->match.DoResetCD();
}

// A cool-down count-down over: the open screen's match tab shows its state again.
void OnCoolDownOver() {
    if (AsyncPvpUIPanel* screen = AsyncPvpUIPanel::get_Instance()) screen->match.SetLabelData();
}

}  // namespace

// Flattens one arena entry into plain values: the leader's number and level come from position 1,
// and the fight value is the sum over positions 1 to 5. With 100 at position 1, 200 at position 3
// and 50 at position 6 the result is 300.
ArenaEntryView MakeArenaEntryView(const ArenaRe& entry) {
    ArenaEntryView view;
    view.arenaId = entry.getArenaId();
    view.roleId = entry.getRoleId();
    view.roleName = entry.getRoleName();
    view.place = entry.getPlace();
    for (const auto& hero : entry.getHeros()) {
        if (!hero) continue;
        if (hero->getDeployPos() == kFirstSlot) {
            view.heroNo = hero->getHeroNo();
            view.heroLevel = hero->getHeroLevel();
        }
        if (hero->getDeployPos() >= kFirstSlot && hero->getDeployPos() <= kLastFightSlot)
            view.fightValue += hero->getFightValue();
    }
    return view;
}

// ---- match tab ---------------------------------------------------------------------------------

engine::Transform* AsyncPvpMatch::Find(const char* path) const {
    // Without a pane this yields null, so callers need just one check for "no pane" and "no such
    // widget".
    return root_ ? root_->Find(path) : nullptr;
}

// Handlers are assigned with "=", so binding again replaces the earlier handler instead of making
// one click send twice.
void AsyncPvpMatch::Init(engine::Transform* tran) {
    root_ = tran;
    if (engine::Transform* t = Find("ButtonRefresh"))
        Listener::Get(t->gameObject())->onClick = Click(this, [this](engine::GameObject* go) { OnRefreshHandler(go); });
    if (engine::Transform* t = Find("ButtonCD"))
        Listener::Get(t->gameObject())->onClick = Click(this, [this](engine::GameObject* go) { OnResetCDHandler(go); });
}

// Packs a line-up into five numbers: [0] the fight value of positions 1 to 5, then the leader's
// [1] hero number, [2] quality, [3] star and [4] level. Without a leader [1] stays 0, which the
// caller tests for.
std::array<int32_t, 5> AsyncPvpMatch::GetFightValue(const RecordList<FightDeployDetailRe>& heros) {
    std::array<int32_t, 5> out{};
    for (const auto& hero : heros) {
        if (!hero) continue;
        const int32_t pos = hero->getDeployPos();
        if (pos >= kFirstSlot && pos <= kLastFightSlot) out[0] += hero->getFightValue();
        // out[1] doubles as the "leader found" mark: a second hero at position 1 still adds to the
        // sum but does not replace the first one's data.
        if (pos == kFirstSlot && out[1] == 0) {
            out[1] = hero->getHeroNo();
            out[2] = hero->getQuality();
            out[3] = hero->getStar();
            out[4] = hero->getHeroLevel();
        }
    }
    return out;
}

// Rebuilds the opponent list. Grid children are reused by index, copies of the template are made
// when there are too few, and surplus ones are hidden rather than destroyed.
void AsyncPvpMatch::SetAsyncMatchData(const RecordList<ArenaRe>& list) {
    engine::Transform* grid = Find("Matchs/Grid");
    if (list.empty()) {
        // No opponents offered: the items shown stay; the grid is laid out and the line redrawn.
        if (auto* g = grid ? grid->gameObject()->GetComponent<widgets::UIGrid>() : nullptr) {
            g->Reposition();
            g->set_repositionNow(true);
        }
        SetLabelData();
        return;
    }
    cards.clear();
    matchList.clear();
    // Null entries are dropped from both lists together, so index i means the same opponent in
    // cards, in matchList and in the grid.
    for (const auto& entry : list)
        if (entry) {
            cards.push_back(MakeArenaEntryView(*entry));
            matchList.push_back(entry);
        }
    engine::Transform* item = Find("Matchs/Item");
    if (grid) {
        // Resets the names left by the previous list, so a row that ends up hidden no longer
        // carries an old opponent's ids.
        for (int k = 0; k < grid->childCount(); ++k) grid->GetChild(k)->gameObject()->set_name(std::to_string(k));
        const XmlFile& xml = XmlFile::Instance();
        for (size_t i = 0; i < matchList.size(); ++i) {
            const ArenaRe& entry = *matchList[i];
            const auto summary = GetFightValue(entry.getHeros());
            engine::Transform* row = static_cast<int>(i) < grid->childCount() ? grid->GetChild(static_cast<int>(i)) : nullptr;
            // Each copy adds a child to the grid, so the next index again finds no child and makes
            // its own. With 3 children and 5 entries, entries 0 to 2 reuse rows and entries 3 and
            // 4 get copies.
            if (!row && item) {
                engine::GameObject* copy = engine::Instantiate(item->gameObject());
                copy->SetActive(true);
                copy->transform()->SetParent(grid, false);
                copy->transform()->set_localPosition(engine::Vector3(0, 0, 0));
                copy->transform()->set_localScale(engine::Vector3(1, 1, 1));
                row = copy->transform();
                // Hooking the fight button once per copy is enough: the handler reads the arena id
                // from the button's name, which is rewritten below for each new opponent.
                engine::Transform* fight = row->Find("ButtonFight");
                if (fight && fight->childCount() > 0)
                    Listener::Get(fight->GetChild(0)->gameObject())->onClick =
                        Click(this, [this](engine::GameObject* go) { OnFightHandler(go); });
            }
            // No child and no template: later entries could not get a row either, so the loop
            // ends.
            if (!row) break;
            row->gameObject()->SetActive(true);
            // The fight value is drawn as one sprite per digit. For 4270 the children named "0" to
            // "3" show 4, 2, 7 and 0, and the children from "4" on are hidden.
            const std::string digits = std::to_string(summary[0]);
            if (engine::Transform* value = row->Find("FightValue"))
                for (int k = 0; k < value->childCount(); ++k) {
                    engine::Transform* place = value->Find(std::to_string(k));
                    if (!place) continue;
                    const bool shown = k < static_cast<int>(digits.size());
                    place->gameObject()->SetActive(shown);
                    if (shown) rankpage::SetSprite(value, std::to_string(k).c_str(), std::string("zhandouli_") + digits[static_cast<size_t>(k)]);
                }
            if (engine::Transform* fight = row->Find("ButtonFight"); fight && fight->childCount() > 0)
                fight->GetChild(0)->gameObject()->set_name(std::to_string(entry.getArenaId()));
            // OnHeadClickHandler splits this name at the first "_", so the order role id, then
            // arena id must match there.
            row->gameObject()->set_name(std::to_string(entry.getRoleId()) + "_" + std::to_string(entry.getArenaId()));
            rankpage::SetText(row, "LabelName", entry.getRoleName());
            rankpage::SetText(row, "Head/LabelRank", std::to_string(entry.getPlace()));
            rankpage::SetText(row, "LabelLv", xml.GetText("level", {std::to_string(summary[4])}));
            ShowPrizes(row, entry.getPlace());
            // Without a leader the hero table is not searched, and SetHead below gets an empty
            // icon name.
            const HeroInfo* hero = summary[1] ? xml.GetHeroInfo(summary[1]) : nullptr;
            if (!summary[1])
                Logger::LogWarning("arena match: " + entry.getRoleName() + " has no leader at position 1");
            rankpage::SetHead(row, hero ? hero->Icon + "_y" : std::string());
            if (engine::Transform* icon = row->Find("Head/Icon"))
                Listener::Get(icon->gameObject())->onClick = Click(this, [this](engine::GameObject* go) { OnHeadClickHandler(go); });
        }
        // Items beyond a shorter list are hidden until a longer list needs them again.
        for (int k = static_cast<int>(matchList.size()); k < grid->childCount(); ++k) grid->GetChild(k)->gameObject()->SetActive(false);
        // Laid out after all rows are filled and the surplus ones hidden, so the grid works on the
        // final set of rows.
        if (auto* g = grid->gameObject()->GetComponent<widgets::UIGrid>()) {
            g->Reposition();
            g->set_repositionNow(true);
        }
    }
    SetLabelData();
}

// Chooses between the two states of the tab: cooling down (time label and reset button) or ready
// (energy cost and refresh button). It runs after each new list and again when the count-down
// ends.
void AsyncPvpMatch::SetLabelData() {
    const auto& resp = screen_.GetQueryResp();
    // Without a reply there is no cool-down. A reset time of 1,000,000 at system time 940,000
    // leaves 60,000 and shows the cool-down; a difference of 0 or less shows the ready state.
    const int64_t left = resp ? resp->getResetTime() - GlobalData::Instance().GetSystemTime() : 0;
    showsCoolDown = left > 0;
    coolDownEnd = showsCoolDown ? resp->getResetTime() : 0;
    energyCost = showsCoolDown ? std::string() : BaseAmount("Condition141");
    // The three fields above are set before this return, so they are right even when the tab has
    // no pane.
    if (!root_) return;
    const auto& detail = RoleData::Instance().get_RoleDetail();
    // The bracketed codes are label colour markup, with "[-]" ending a colour: a cost of 6 with 40
    // energy reads "6/40" in two colours. Energy shows as 0 until the role detail is there.
    rankpage::SetText(root_.get(), "LabelMgr/LabelNeedSp/LabelValue",
                      "[b03500]" + BaseAmount("Condition141") + "[-][51320f]/" + std::to_string(detail ? detail->getEnergy() : 0));
    engine::Transform* timeLabel = Find("LabelMgr/LabelTime/LabelValue");
    if (showsCoolDown && timeLabel)
        if (auto* timer = timeLabel->gameObject()->GetComponent<TimeRecount>()) {
            // The type decides which time-over callback fires. Awake subscribes OnCoolDownOver to
            // ASYNC, and that calls SetLabelData again to swap the buttons when the time is up.
            timer->type = TimeRecount::TimeType::ASYNC;
            timer->set_timeInSecond(left);
        }
    rankpage::SetShown(root_.get(), "LabelMgr/LabelTime", showsCoolDown);
    rankpage::SetShown(root_.get(), "ButtonCD", showsCoolDown);
    rankpage::SetShown(root_.get(), "LabelMgr/LabelNeedSp", !showsCoolDown);
    rankpage::SetShown(root_.get(), "ButtonRefresh", !showsCoolDown);
}

void AsyncPvpMatch::OnRefreshHandler(engine::GameObject*) {
    AsyncMsgSender::OnMatchReq();
}

// Sends nothing itself: the dialog shows the price, and its OK leads through ResetFromDialog to
// DoResetCD, where the price is checked.
void AsyncPvpMatch::OnResetCDHandler(engine::GameObject*) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    ui->ShowDialog(XmlFile::Instance().GetText("async_buyCD", {BaseAmount("Condition244")}),
                   UIMgr::PromptHandler(&ResetFromDialog), {}, true);
}

void AsyncPvpMatch::DoResetCD() {
    // A condition with just the gold price filled in lets the shared condition check decide; the
    // reset request goes out if that check passes.
    ConditionInfo cost;
    cost.ConditionGold = rankpage::BaseNumber("Condition244");
    if (CommonUtilsRules::IsMeetCondition(&cost, true)) AsyncMsgSender::OnResetCDReq();
}

void AsyncPvpMatch::OnFightHandler(engine::GameObject* go) {
    if (!go) return;
    const auto arenaId = ParseInt32(go->name());
    // The button's name was set to the arena id by SetAsyncMatchData; a name that is no number is
    // logged and starts no fight.
    if (!arenaId) {
        Logger::LogWarning("arena match: the fight button \"" + go->name() + "\" names no arena id");
        return;
    }
    OnFightHandler(*arenaId);
}

void AsyncPvpMatch::OnFightHandler(int32_t arenaId) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo("Condition141");
    // A missing row or an amount that is no number counts as a cost of 0.
    const int32_t cost = row ? ParseInt32(row->Amount).value_or(0) : 0;
    // Energy is checked before the request: too little opens the purchase tip and no fight is
    // started.
    if (!CommonUtilsPrompts::CheckEgWhetherEnough(cost)) {
        CommonUtilsPrompts::AutoOpenGoldBuyTipPanel(4);
        return;
    }
    PVEMsgSender::StartPassReq(kArenaFightType, 0, std::to_string(arenaId), {});
}

void AsyncPvpMatch::OnHeadClickHandler(engine::GameObject* go) {
    // The clicked icon sits at "Head/Icon", so the named item is two levels up.
    engine::Transform* head = go ? go->transform()->parent() : nullptr;
    engine::Transform* item = head ? head->parent() : nullptr;
    if (!item) return;
    const std::string& name = item->gameObject()->name();
    const size_t cut = name.find('_');
    // For "1203_57" the cut is at 4, giving role 1203 and arena entry 57. A name without "_"
    // leaves both empty and is logged below.
    const auto roleId = cut == std::string::npos ? std::nullopt : ParseInt32(std::string_view(name).substr(0, cut));
    const auto arenaId = cut == std::string::npos ? std::nullopt : ParseInt32(std::string_view(name).substr(cut + 1));
    if (!roleId || !arenaId) {
        Logger::LogWarning("arena match: the item \"" + name + "\" names no role and arena id");
        return;
    }
    SceneMsgSender::CheckOtherRole(*roleId, *arenaId);
}

// ---- rank tab ----------------------------------------------------------------------------------

AsyncPvpRank::AsyncPvpRank(engine::Transform* tran) : pane_(std::make_unique<rankpage::Pane>(tran)) {
    if (pane_->btnPageLast)
        Listener::Get(pane_->btnPageLast.get())->onClick = Click(this, [this](engine::GameObject* go) { ShowLastPage(go); });
    if (pane_->btnPageNext)
        Listener::Get(pane_->btnPageNext.get())->onClick = Click(this, [this](engine::GameObject* go) { ShowNextPage(go); });
    // The page size is read from the tables when there is a pane; GetCurPage treats a size of 0 or
    // less as a single page.
    if (tran) numInPage = rankpage::BaseNumber("Condition177");
}

// Defined in this file because destroying the unique_ptr needs the complete rankpage::Pane type.
AsyncPvpRank::~AsyncPvpRank() = default;

// Returns the first hero at position 1, or null when there is none; SetRanksData then shows an
// empty head and level 0.
std::shared_ptr<FightDeployDetailRe> AsyncPvpRank::GetMainHero(const RecordList<FightDeployDetailRe>& list) {
    for (const auto& hero : list)
        if (hero && hero->getDeployPos() == kFirstSlot) return hero;
    return nullptr;
}

// Orders by place, lowest first. Comparing instead of subtracting cannot overflow.
int AsyncPvpRank::CompareList(const ArenaRe& a, const ArenaRe& b) {
    if (a.getPlace() > b.getPlace()) return 1;
    if (a.getPlace() < b.getPlace()) return -1;
    return 0;
}

// Shows one page of the ranking. A reply with no usable entry changes nothing, so the current rows
// stay and, with them, the page number that GetCurPage derives from the first row.
void AsyncPvpRank::SetRanksData(const RecordList<ArenaRe>& list) {
    RecordList<ArenaRe> entries;
    for (const auto& entry : list)
        if (entry) entries.push_back(entry);
    if (entries.empty()) return;
    rankpage::Pane& pane = *pane_;
    const int count = static_cast<int>(entries.size());
    if (pane.gridTran && pane.gridTran->childCount() > 0 && pane.KeepRows(count) && pane.scrollView)
        pane.scrollView->ResetPosition();
    // Row 0 must hold the page's lowest place, because GetCurPage works the page out from that
    // row's name. Entries with equal places keep the order of the reply.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return CompareList(*a, *b) < 0; });
    rankList = std::move(entries);

    const auto& own = RoleData::Instance().get_RoleInfoResp();
    const std::string ownName = own ? own->getRoleName() : std::string();
    for (int i = 0; i < count; ++i) {
        const ArenaRe& entry = *rankList[static_cast<size_t>(i)];
        engine::Transform* row = pane.RowAt(i);
        if (!row) break;
        const auto leader = GetMainHero(entry.getHeros());
        // The name is the row's link to its entry: GetCurPage and both click handlers read the
        // place back from it.
        row->gameObject()->set_name(std::to_string(entry.getPlace()));
        ShowPrizes(row, entry.getPlace());
        const HeroInfo* hero = leader ? XmlFile::Instance().GetHeroInfo(leader->getHeroNo()) : nullptr;
        if (!leader)
            Logger::LogWarning("arena rank: place " + std::to_string(entry.getPlace()) + " has no leader at position 1");
        rankpage::SetHead(row, hero ? hero->Icon + "_y" : std::string());
        rankpage::SetText(row, "Head/LabelRank", std::to_string(entry.getPlace()));
        if (engine::Transform* icon = row->Find("Head/Icon"))
            Listener::Get(icon->gameObject())->onClick = Click(this, [this](engine::GameObject* go) { OnHeadClickHandler(go); });
        if (engine::Transform* check = row->Find("ButtonCheck"))
            Listener::Get(check->gameObject())->onClick = Click(this, [this](engine::GameObject* go) { OnBtnClickHandler(go); });
        rankpage::SetText(row, "LabelName", entry.getRoleName());
        rankpage::SetText(row, "LabelLv", "Lv:" + std::to_string(leader ? leader->getHeroLevel() : 0));
        // The player's own row is found by role name; while the own name is unknown no row is
        // marked.
        const bool mine = !ownName.empty() && entry.getRoleName() == ownName;
        rankpage::SetShown(row, "Sprite_Me", mine);
        // ShowMyRank sets showSelf before asking for a page. Clearing it at the first match makes
        // the jump happen once, so later paging does not scroll by itself.
        if (mine && showSelf) {
            showSelf = false;
            // ScrollToRow moves by a distance relative to the current position, so the list has to
            // go back to its start first.
            if (pane.scrollView) pane.scrollView->ResetPosition();
            ScrollToRow(i, count);
        }
    }
    pane.Reposition();
    pane.PlaceButtons(GetCurPage() == 1, numInPage);
}

// Scrolls so that the given row is in view, counting from the top of a list that was just reset.
// It uses the cell height, the number of rows and the current page.
void AsyncPvpRank::ScrollToRow(int index, int count) {
    if (!pane_->scrollView) return;
    const float c = pane_->CellHeight();
    float offset = 0;
    if (index < count - 2) {
        // With cells 120 high, row 3 of 10 gives 3 * 120 - 180 = 180.
        offset = static_cast<float>(index) * c - 180.0f;
    } else {
        const widgets::UIPanel* panel = pane_->scrollView->panel();
        // The last two rows align the end of the list with the end of the view, where w is the
        // clip height. Ten cells of 120 in a view of 500 give 700, and a full page adds 56.
        offset = c * static_cast<float>(count) - (panel ? panel->baseClipRegion().w : 0.0f);
        if (count >= numInPage) offset += kPageDrop;
    }
    if (GetCurPage() != 1) offset += kPageDrop;
    // Early rows give a negative offset (row 0 starts from -180); it is cut to 0 so the list is
    // not pulled past its top.
    pane_->scrollView->MoveRelative(engine::Vector3(0, offset < 0 ? 0.0f : offset, 0));
}

// The page is not stored but worked out from the first row's place, so it always matches the rows
// on display. An empty grid or a page size of 0 counts as page 1, which also avoids dividing by
// zero.
int32_t AsyncPvpRank::GetCurPage() const {
    engine::Transform* grid = pane_->gridTran.get();
    if (!grid || grid->childCount() == 0 || numInPage <= 0) return 1;
    const int32_t place = rankpage::PlaceOf(grid->GetChild(0)->gameObject()->name());
    if (place < 1) {
        Logger::LogWarning("arena rank: the first row \"" + grid->GetChild(0)->gameObject()->name() +
                           "\" names no place; page 1");
        return 1;
    }
    // Places start at 1: with 10 per page, place 20 is on page (19 / 10) + 1 = 2 and place 21 on
    // page 3.
    return (place - 1) / numInPage + 1;
}

// "Last" means the previous page here, not the final one.
void AsyncPvpRank::ShowLastPage(engine::GameObject*) {
    AsyncMsgSender::OnQueryRankReq(GetCurPage() - 1);
}

void AsyncPvpRank::ShowNextPage(engine::GameObject*) {
    AsyncMsgSender::OnQueryRankReq(GetCurPage() + 1);
}

void AsyncPvpRank::OnBtnClickHandler(engine::GameObject* go) {
    // The check button is a direct child of the row, one level up, unlike the head icon, which is
    // two levels below it.
    engine::Transform* row = go ? go->transform()->parent() : nullptr;
    if (row) QueryOtherInfo(rankpage::PlaceOf(row->gameObject()->name()));
}

void AsyncPvpRank::OnHeadClickHandler(engine::GameObject* go) {
    engine::Transform* head = go ? go->transform()->parent() : nullptr;
    engine::Transform* row = head ? head->parent() : nullptr;
    if (row) QueryOtherInfo(rankpage::PlaceOf(row->gameObject()->name()));
}

// A row's name holds just the place, so the role and arena ids come from the list last shown. A
// place not in that list sends nothing.
void AsyncPvpRank::QueryOtherInfo(int32_t place) {
    for (const auto& entry : rankList)
        if (entry && entry->getPlace() == place) {
            SceneMsgSender::CheckOtherRole(entry->getRoleId(), entry->getArenaId());
            return;
        }
}

// ---- screen ------------------------------------------------------------------------------------

AsyncPvpUIPanel* AsyncPvpUIPanel::get_Instance() {
    // Covers calls made before Awake has set the instance; the result is kept for later calls and
    // may be null when no screen exists.
    if (!gInstance) gInstance = engine::FindObjectOfType<AsyncPvpUIPanel>();
    return gInstance.get();
}

engine::Transform* AsyncPvpUIPanel::Real(const char* path) const {
    return transform()->Find(std::string("RealPanel/") + path);
}

void AsyncPvpUIPanel::SetShown(const char* path, bool shown) const {
    if (engine::Transform* t = Real(path)) t->gameObject()->SetActive(shown);
}

void AsyncPvpUIPanel::Awake() {
    gInstance = this;
    auto hook = [this](const char* path, void (AsyncPvpUIPanel::*handler)(engine::GameObject*)) {
        // Uses "+=", so handlers already on the widget are kept; a missing widget is skipped.
        if (engine::Transform* t = Real(path))
            Listener::Get(t->gameObject())->onClick += Click(this, [this, handler](engine::GameObject* go) { (this->*handler)(go); });
    };
    hook("Info/Card/ButtonMyRank", &AsyncPvpUIPanel::ShowMyRank);
    hook("Window/BtnClose", &AsyncPvpUIPanel::OnCloseHandler);
    hook("ButtonQue", &AsyncPvpUIPanel::OpenRulePanel);
    hook("Rule/ButtonSure", &AsyncPvpUIPanel::CloseRulePanel);
    tabEventList_.clear();
    for (int i = 0; i < kTabs; ++i) {
        engine::Transform* t = Real(("Info/Toggles/Toggle" + std::to_string(i)).c_str());
        if (t) Listener::Get(t->gameObject())->onClick += Click(this, [this](engine::GameObject* go) { OnTabHandler(go); });
        // A missing toggle is stored as null rather than left out, so an index in the list is
        // still the tab number.
        tabEventList_.emplace_back(t ? t->gameObject() : nullptr);
    }
    match.Init(Real("Info/PVPFunction/0Match"));
    shop.Init(Real("Info/PVPFunction/2Shop"));
    rank = std::make_unique<AsyncPvpRank>(Real("Info/PVPFunction/1Rank"));
    Callback<>& over = TimeRecount::OnTimeOver(TimeRecount::TimeType::ASYNC);
    // The callback list outlives the screen and OnDestroy does not unsubscribe, so Contains keeps
    // a reopened screen from adding the handler twice.
    if (const Callback<>::Handler handler(&OnCoolDownOver); !over.Contains(handler)) over += handler;
    ShopPaymentData& payment = ShopPaymentData::Instance();
    std::vector<bool> flag(kTabs, false);
    // A request to open on the shop tab is used once and then reset to 0, so the next opening
    // starts on the match tab.
    if (payment.get_OpenAsyncPvpShopTabIndex() == 2) {
        flag[2] = true;
        InitTab(flag);
        payment.set_OpenAsyncPvpShopTabIndex(0);
    } else {
        flag[0] = true;
        InitTab(flag);
        // Selecting the shop tab already asks for the store, so this call is needed just for the
        // match tab, whose courage label is filled by the store reply.
        ShopMsgSender::QueryStore(kArenaStore);
    }
    AsyncMsgSender::OnQueryReq();
}

void AsyncPvpUIPanel::Start() {
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::get_Instance();
    // The guide check runs when either condition holds, and needs both tutorial objects to exist.
    if (tutorial && guide && (guide->NeedShowOut(kGuideStep) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterAsyncPvpUIPanel();
}

void AsyncPvpUIPanel::OnDestroy() {
    // Another screen may have taken over the instance in its own Awake; its pointer must not be
    // cleared here.
    if (gInstance.get() == this) gInstance = nullptr;
    // While the application is quitting, the members are left to their destructors.
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    tabEventList_.clear();
    rank.reset();
    queryResp_.reset();
    shopResp_.reset();
    shop.queryResp.reset();
}

void AsyncPvpUIPanel::OnTabHandler(engine::GameObject* go) {
    // "Toggle" is six characters, so "Toggle1" gives "1"; names of six characters or fewer have no
    // index and are ignored.
    if (!go || go->name().size() <= 6) return;
    const auto index = ParseInt32(std::string_view(go->name()).substr(6));
    // The index is used on a vector of kTabs flags, so it has to be in range before the write
    // below.
    if (!index || *index < 0 || *index >= kTabs) return;
    std::vector<bool> flag(kTabs, false);
    flag[static_cast<size_t>(*index)] = true;
    InitTab(flag);
}

// Marks the chosen tab's button and opens its pane. With several flags set the last one wins; with
// none, -1 is passed on and the match pane is shown.
void AsyncPvpUIPanel::InitTab(const std::vector<bool>& flag) {
    int selected = -1;
    for (size_t i = 0; i < flag.size(); ++i) {
        if (flag[i]) selected = static_cast<int>(i);
        engine::GameObject* button = i < tabEventList_.size() ? tabEventList_[i].get() : nullptr;
        if (!button) continue;
        if (engine::Transform* b = button->transform()->Find("Background")) b->gameObject()->SetActive(!flag[i]);
        if (engine::Transform* c = button->transform()->Find("CheckMark")) c->gameObject()->SetActive(flag[i]);
        // The chosen tab's collider is switched off, so clicking it again does not repeat its
        // query.
        if (auto* box = button->GetComponent<widgets::BoxCollider>()) box->set_enabled(!flag[i]);
    }
    InitFunctionPanel(selected);
}

void AsyncPvpUIPanel::InitFunctionPanel(int index) {
    // All panes are hidden first, so each case has to show just its own.
    SetShown("Info/PVPFunction/0Match", false);
    SetShown("Info/PVPFunction/1Rank", false);
    SetShown("Info/PVPFunction/2Shop", false);
    switch (index) {
        case 0:
            SetShown("Info/PVPFunction/0Match", true);
            SetShown("Info/Card/ButtonMyRank", false);
            SetShown("Info/Card/LabelCourage", true);
            break;
        case 1:
            // Opening this tab asks for page 1 each time, whatever page was shown before.
            AsyncMsgSender::OnQueryRankReq(1);
            SetShown("Info/PVPFunction/1Rank", true);
            SetShown("Info/Card/ButtonMyRank", true);
            SetShown("Info/Card/LabelCourage", false);
            break;
        case 2:
            ShopMsgSender::QueryStore(kArenaStore);
            SetShown("Info/PVPFunction/2Shop", true);
            SetShown("Info/Card/ButtonMyRank", false);
            SetShown("Info/Card/LabelCourage", true);
            break;
        default: SetShown("Info/PVPFunction/0Match", true); break;
    }
}

void AsyncPvpUIPanel::OpenRulePanel(engine::GameObject*) { SetShown("Rule", true); }

void AsyncPvpUIPanel::CloseRulePanel(engine::GameObject*) { SetShown("Rule", false); }

void AsyncPvpUIPanel::OnCloseHandler(engine::GameObject*) {
    if (AdvancedEquipTipData::get_IsGetRouseItem()) AdvancedEquipTipDataScreens::BackToAwakenComposeUIPanel();
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("AsyncPvpUIPanel");
}

// Stores the arena reply and fills the card: own place, settlement time and the count-down to it.
// The reply is stored before the panel is looked up, so it is kept even when the panel is missing.
void AsyncPvpUIPanel::InitCard(std::shared_ptr<QueryArenaResp> resp) {
    queryResp_ = std::move(resp);
    shownPlace = queryResp_ ? queryResp_->getPlace() : 0;
    engine::Transform* real = transform()->Find("RealPanel");
    if (!real) return;
    rankpage::SetText(real, "Info/Card/LabelRank", std::to_string(shownPlace));
    const std::string settle = BaseAmount("Condition146");
    rankpage::SetText(real, "Info/Card/LabelTime", XmlFile::Instance().GetText("async_1", {settle}));
    const std::vector<std::string> parts = [&] {
        std::vector<std::string> out;
        for (std::string_view piece : SplitText(settle, ':')) out.emplace_back(piece);
        return out;
    }();
    const auto hour = parts.size() == 2 ? ParseInt32(parts[0]) : std::nullopt;
    const auto minute = parts.size() == 2 ? ParseInt32(parts[1]) : std::nullopt;
    // The time must be exactly two numbers within a day, so "21:00" passes and "24:00" does not.
    // On failure the count-down is left as it was, while the labels above are already written.
    if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59) {
        Logger::LogError("Base Condition146 \"" + settle + "\" is no settlement time hh:mm");
        return;
    }
    const DateTime now = GlobalData::Instance().GetSystemTimeDate();
    DateTime target = DateTime::FromParts(now.Year(), now.Month(), now.Day(), *hour, *minute, 0);
    // When today's settlement has passed, one day in milliseconds is added. At 22:30 with
    // settlement at 21:00, the target is tomorrow, 22.5 hours away.
    if (target < now) target = target.AddMilliseconds(86'400'000);
    // The count-down gets milliseconds: 22.5 hours is 81,000,000.
    if (engine::Transform* t = real->Find("Info/Card/LabelTimer"))
        if (auto* timer = t->gameObject()->GetComponent<TimeRecount>())
            timer->set_timeInSecond((target.Ticks() - now.Ticks()) / DateTime::TicksPerMillisecond);
}

void AsyncPvpUIPanel::ShowMyRank(engine::GameObject*) {
    if (!queryResp_ || !rank) return;
    const int32_t pageSize = rankpage::BaseNumber("Condition177");
    // Set before the request, so the page that arrives scrolls to the player's own row.
    rank->showSelf = true;
    const int32_t place = queryResp_->getPlace();
    // Place 37 with 10 per page gives (36 / 10) + 1 = page 4. A page size of 0 asks for page 1
    // instead of dividing by zero.
    AsyncMsgSender::OnQueryRankReq(pageSize > 0 ? (place - 1) / pageSize + 1 : 1);
}

// Updates the courage label from the reply and hands the reply to the shop tab. A null reply keeps
// the label's text but is still passed on.
void AsyncPvpUIPanel::RefreshShopData(std::shared_ptr<QueryStoreResp> reply) {
    shopResp_ = reply;
    if (shopResp_)
        if (engine::Transform* t = transform()->Find("RealPanel"))
            rankpage::SetText(t, "Info/Card/LabelCourage", std::to_string(shopResp_->getCurrencyNum()));
    shop.SetShopData(std::move(reply));
}

void AsyncPvpUIPanel::SetCourage(const std::string& text) const {
    if (engine::Transform* t = transform()->Find("RealPanel")) rankpage::SetText(t, "Info/Card/LabelCourage", text);
}

void AsyncPvpUIPanel::InitFightHeros(const RecordList<FightDeployRe>& list, engine::Transform* fightHerosGrid,
                                     const HeadHandler& handler) {
    if (!fightHerosGrid) return;
    constexpr int32_t kHeadDepth = 5;
    constexpr float kRowScale = 0.65f;
    // Starts at 2: the leader's position 1 is not drawn in this grid.
    for (int32_t pos = 2; pos <= kLastFightSlot; ++pos) {
        const std::string slotName = std::to_string(pos);
        engine::Transform* slot = fightHerosGrid->Find(slotName);
        std::shared_ptr<HeroDetailRe> hero;
        // The first deployment at the position decides. If its hero is not among the player's own,
        // the slot is drawn as an empty head.
        for (const auto& deploy : list)
            if (deploy && deploy->getDeployPos() == pos) {
                hero = HeroData::Instance().GetDetailHeroInfo(deploy->getHeroId());
                if (!hero) Logger::LogWarning("arena heroes: position " + slotName + " holds hero " +
                                              std::to_string(deploy->getHeroId()) + ", not owned; an empty head");
                break;
            }
        const HeroInfoRe* info = hero ? hero->getHeroInfo().get() : nullptr;
        auto* head = slot ? slot->gameObject()->GetComponent<NewHeroCommonHeadShow>() : nullptr;
        // A missing slot gets a new head, named by its position so that the next call finds and
        // refreshes it instead of adding another. The click handler is attached at creation alone.
        if (!slot) {
            head = info ? NewHeroCommonHeadShow::Create(fightHerosGrid, kHeadDepth, info->getHeroId(), info->getHeroNo(),
                                                        info->getQuality(), info->getHeroStar(), 0, false, false, false)
                        : NewHeroCommonHeadShow::CreateEmpty(fightHerosGrid, kHeadDepth, 0, false, false);
            if (!head) continue;
            head->gameObject()->set_name(slotName);
            if (handler) Listener::Get(head->gameObject())->onClick = handler;
        } else if (head) {
            if (info)
                head->Init(info->getHeroId(), info->getHeroNo(), info->getQuality(), info->getHeroStar(), 0, false, false, false);
            else
                head->Init(0, false, false);
        }
    }
    fightHerosGrid->set_localScale(engine::Vector3(kRowScale, kRowScale, kRowScale));
    if (auto* g = fightHerosGrid->gameObject()->GetComponent<widgets::UIGrid>()) g->Reposition();
}

}  // namespace game
