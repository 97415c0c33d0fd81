/*
 * Runs the real-time duel screen with three tabs: rules and fight records, the rank list, and the
 * shop. Opening the screen, or its rule or rank tab, sends requests; the Init methods and
 * SetRanksData then fill the widgets from replies or from the shared SyncPvpData. Awake caches
 * transforms that are renamed later, Start hooks the buttons and calls InitData, and
 * OnToggleChangeHandler passes a tab change on to InitContentPanel. Rank rows carry their place in
 * the object name, which paging and clicks read back. ShowVSPanel presents both sides, then
 * EnterToFight loads the battle.
 */
#include "features/pvp/SyncPvpPanel.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>

#include "audio/AudioManager.h"
#include "battle/flow/PassInitData.h"
#include "city/SceneMain.h"
#include "core/CommonUtils.h"
#include "core/TextParse.h"
#include "features/pvp/MilitaryAwardPanel.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/AdvancedEquipTipData.h"
#include "model/HeroData.h"
#include "model/ShopPaymentData.h"
#include "net/records/FightDeployRecords.h"
#include "net/records/StoreRecords.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/shop/ShopMsgSender.h"
#include "startup/GlobalData.h"
#include "ui/CommonHeadShow.h"
#include "core/Logger.h"
#include "features/hero/AdvancedEquipTipDataScreens.h"
#include "features/pvp/RankPageRows.h"
#include "model/RoleData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UICenterOnChild.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "protocol/fight/PVPMsgSender.h"
#include "protocol/scene/SceneMsgSender.h"
#include "tables/HeroRows.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "startup/LoadingMgr.h"
#include "ui/CommonUtilsPrompts.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SyncPvpPanel);

namespace {
SyncPvpPanel* g_instance = nullptr;
using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;
constexpr int32_t kButtonSound = 200068;
constexpr int32_t kTabSound = 200005;
constexpr int32_t kMatchSound = 200069;
constexpr int32_t kCongratulateSound = 200027;
constexpr int32_t kCloseSound = 200004;
constexpr int32_t kGuideStep = 44;
constexpr int32_t kTopSprites = 3;
constexpr int kSeriesMarks = 5;
constexpr float kRankIconScale = 0.78f;
constexpr float kRecordStep = 100.0f;
constexpr float kVsHeadScale = 0.7f;
constexpr float kVsNameDrop = -85.0f;
// Where the current rank's block goes when no higher rank follows and the target block is hidden.
const engine::Vector3 kHighestFrom(176.3f, 114.4f, 0);
// Order matters: the index in this table is the tab number used by currentToggleNum and
// InitContentPanel.
constexpr const char* kTags[] = {"Tag/tag1", "Tag/tag2", "Tag/tag3"};
constexpr int32_t kMainHeroes[] = {30000001, 30000002, 30000004, 30000005};
}  // namespace

// ---- rank tab ----------------------------------------------------------------------------------

SyncPvpRank::SyncPvpRank(engine::Transform* tran) : pane_(std::make_unique<rankpage::Pane>(tran)) {
    // InitData builds a new rank object over the same pane. Assigning the handlers, not adding
    // them, makes the newest object the only one the page buttons call.
    if (pane_->btnPageLast)
        Listener::Get(pane_->btnPageLast.get())->onClick = Click(this, [this](engine::GameObject* go) { ShowLastPage(go); });
    if (pane_->btnPageNext)
        Listener::Get(pane_->btnPageNext.get())->onClick = Click(this, [this](engine::GameObject* go) { ShowNextPage(go); });
    if (!tran) return;
    if (engine::Transform* t = tran->Find("NoRankLabel")) {
        noRankLabel_ = t->gameObject();
        if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>())
            label->set_text(XmlFile::Instance().GetFixedText("SyncPvp_1"));
    }
    numInPage = rankpage::BaseNumber("Condition057");
}

SyncPvpRank::~SyncPvpRank() = default;

// Orders by place, smallest first. Equal places compare as 0, so the stable sort keeps them in the
// order received.
int SyncPvpRank::CompareList(const SyncPvpRankData& a, const SyncPvpRankData& b) {
    if (a.rankNum > b.rankNum) return 1;
    if (a.rankNum < b.rankNum) return -1;
    return 0;
}

// Two lookups: the prize band that holds this rank names a prop bag, and the first item of that
// bag gives the amount through its minNum. A rank outside the bands, an unknown bag or an empty
// bag gives 0; only the unknown bag is logged.
int32_t SyncPvpRank::GetKuafuMoneyNum(int32_t rankNum) {
    const XmlFile& xml = XmlFile::Instance();
    const KuafuPrizeInfo* band = xml.GetKuafuPrizeInfoByRank(rankNum);
    const auto* items = band ? xml.GetPropBagItemList(band->placeDropNo) : nullptr;
    if (band && !items) Logger::LogWarning("KuafuPrize " + std::to_string(band->no) + " names no prop bag \"" + band->placeDropNo + "\"");
    return items && !items->empty() ? items->front().minNum : 0;
}

// Shows the entries of a reply as the current page. Null entries are dropped first, because the
// sort and the row loop dereference each entry. The order of steps matters: rows are filled and
// named, then laid out, then centred on the player's own row, and last the page number is read
// from the first row's name.
void SyncPvpRank::SetRanksData(std::vector<std::shared_ptr<SyncPvpRankData>> list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    if (list.empty()) {
        // An empty reply leaves the current rows and rankList alone. The message is held back
        // while a my-rank request is pending.
        if (!isMyRankShow && noRankLabel_) noRankLabel_->SetActive(true);
        return;
    }
    if (noRankLabel_) noRankLabel_->SetActive(false);
    rankpage::Pane& pane = *pane_;
    const int count = static_cast<int>(list.size());
    if (pane.gridTran && pane.gridTran->childCount() > 0 && pane.KeepRows(count)) {
        engine::Transform* parent = pane.gridTran->parent();
        engine::Transform* up = parent ? parent->parent() : nullptr;
        if (auto* view = up ? up->gameObject()->GetComponent<widgets::UIScrollView>() : nullptr) view->ResetPosition();
    }
    if (pane.scrollView) pane.scrollView->ResetPosition();
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return CompareList(*a, *b) < 0; });
    // Stored before the rows are built, since QueryOtherInfo turns a clicked row's place back into
    // a role through this list. The local list is given up here, which is why count was taken
    // earlier.
    rankList = std::move(list);

    const XmlFile& xml = XmlFile::Instance();
    std::map<int32_t, engine::Transform*> rowsByRole;
    for (int i = 0; i < count; ++i) {
        const SyncPvpRankData& entry = *rankList[static_cast<size_t>(i)];
        engine::Transform* row = pane.RowAt(i);
        if (!row) break;
        // The name is data: GetCurPage and both click handlers parse the place from it.
        row->gameObject()->set_name(std::to_string(entry.rankNum));
        const HeroInfo* hero = xml.GetHeroInfo(entry.heroNo);
        rankpage::SetHead(row, hero ? hero->Icon + "_t" : std::string());
        rankpage::SetShown(row, "Sprite_Selected", false);
        // Place 3 switches the sprite on and the text off; place 4, or 0, does the reverse. Both
        // are set for each row, because the row may have shown another place before.
        const bool top = entry.rankNum >= 1 && entry.rankNum <= kTopSprites;
        if (top) rankpage::SetSprite(row, "Head/SpriteRank", std::to_string(entry.rankNum));
        else rankpage::SetText(row, "Head/LabelRank", std::to_string(entry.rankNum));
        rankpage::SetShown(row, "Head/SpriteRank", top);
        rankpage::SetShown(row, "Head/LabelRank", !top);
        rankpage::SetText(row, "Award/MoneyNum", std::to_string(GetKuafuMoneyNum(entry.rankNum)));
        if (engine::Transform* icon = row->Find("Head/Icon"))
            Listener::Get(icon->gameObject())->onClick = Click(this, [this](engine::GameObject* go) { OnHeadClickHandler(go); });
        if (engine::Transform* check = row->Find("ButtonCheck"))
            Listener::Get(check->gameObject())->onClick = Click(this, [this](engine::GameObject* go) { OnBtnClickHandler(go); });
        rankpage::SetText(row, "LabelName", entry.name);
        rankpage::SetText(row, "LabelLv", xml.GetText("level", {std::to_string(entry.level)}));
        const KuafuLevelInfo* military = xml.GetKuafuLevelInfo(entry.militaryRank);
        rankpage::SetSprite(row, "Military/levelIcon", military ? military->icon : std::string());
        rankpage::SetText(row, "Military/Label", military ? military->name : std::string());
        // The first row of a repeated role id stays in the map and is the one centred on; the
        // later row is still drawn.
        if (!rowsByRole.emplace(entry.roleId, row).second)
            Logger::Log(entry.name + "has repeat id, id: " + std::to_string(entry.roleId));
    }
    pane.Reposition();
    if (isMyRankShow) {
        // Centring needs the final row positions, so it follows Reposition. The component is
        // enabled only for this one call, so it does not pull the list to a row while the player
        // scrolls.
        auto* center = pane.gridTran ? pane.gridTran->gameObject()->GetComponent<widgets::UICenterOnChild>() : nullptr;
        if (center) center->set_enabled(true);
        const auto own = rowsByRole.find(RoleData::Instance().GetRoleId());
        if (own != rowsByRole.end()) {
            if (center) center->CenterOn(own->second);
            rankpage::SetShown(own->second, "Sprite_Selected", true);
        }
        if (center) center->set_enabled(false);
        isMyRankShow = false;
    }
    pane.PlaceButtons(GetCurPage() == 0, numInPage);
}

// Derives the zero-based page from the first row's place instead of a counter, so it also holds
// after a jump to the player's own rank. With ten per page, place 10 gives 9 / 10 = 0 and place 11
// gives 10 / 10 = 1. An empty grid or a page size of zero or less gives page 0, which also avoids
// dividing by zero.
int32_t SyncPvpRank::GetCurPage() const {
    engine::Transform* grid = pane_->gridTran.get();
    if (!grid || grid->childCount() == 0 || numInPage <= 0) return 0;
    const std::string& name = grid->GetChild(0)->gameObject()->name();
    const int32_t place = rankpage::PlaceOf(name);
    if (place < 1) {
        Logger::LogWarning("real-time rank: the first row \"" + name + "\" names no place; page 0");
        return 0;
    }
    return (place - 1) / numInPage;
}

void SyncPvpRank::ShowLastPage(engine::GameObject*) {
    PVPMsgSender::queryRankInfoReq(GetCurPage() - 1);
}

void SyncPvpRank::ShowNextPage(engine::GameObject*) {
    PVPMsgSender::queryRankInfoReq(GetCurPage() + 1);
}

// The button is a direct child of the row, so one step up reaches the object named by place. The
// head icon lies at Head/Icon, so its handler goes two steps up.
void SyncPvpRank::OnBtnClickHandler(engine::GameObject* go) {
    engine::Transform* row = go ? go->transform()->parent() : nullptr;
    if (row) QueryOtherInfo(rankpage::PlaceOf(row->gameObject()->name()));
}

void SyncPvpRank::OnHeadClickHandler(engine::GameObject* go) {
    engine::Transform* head = go ? go->transform()->parent() : nullptr;
    engine::Transform* row = head ? head->parent() : nullptr;
    if (row) QueryOtherInfo(rankpage::PlaceOf(row->gameObject()->name()));
}

// Finds the role by place in the last list stored and asks for its details. The first match ends
// the search; a place that is not in the list sends nothing.
void SyncPvpRank::QueryOtherInfo(int32_t place) {
    for (const auto& entry : rankList)
        if (entry && entry->rankNum == place) {
            SceneMsgSender::CheckOtherRole(entry->roleId, 0);
            return;
        }
}

// ---- screen ------------------------------------------------------------------------------------

SyncPvpPanel* SyncPvpPanel::Instance() {
    return g_instance;
}

engine::Transform* SyncPvpPanel::Real(const char* path) const {
    return transform()->Find(std::string("RealPanel/") + path);
}

// Attaches a member function as click handler, called through this panel. The handler is added to
// those already on the button, so each path is hooked just once, in Start. A path that does not
// exist is skipped.
void SyncPvpPanel::Hook(const char* path, void (SyncPvpPanel::*handler)(engine::GameObject*)) {
    if (engine::Transform* t = Real(path))
        Listener::Get(t->gameObject())->onClick += Click(this, [this, handler](engine::GameObject* go) { (this->*handler)(go); });
}

void SyncPvpPanel::Awake() {
    g_instance = this;
    // The rank icons are renamed by rank number when shown: kept here, not found again.
    if (engine::Transform* t = Real("Role/MilitaryRank/icon")) militaryIcon_ = t;
    if (engine::Transform* t = Real("Content/Rule/Jifen/From/icon")) fromIcon_ = t;
    if (engine::Transform* t = Real("Content/Rule/Jifen/To/icon")) toIcon_ = t;
    rank = std::make_unique<SyncPvpRank>(Real("Content/Rank"));
    shop.Init(Real("Content/Mall"));
}

void SyncPvpPanel::Start() {
    if (SceneMain* city = SceneMain::Instance())
        if (city->newModelCamera) city->newModelCamera->SetActive(true);
    // chargeWinOrLose only switches marks on, so they start hidden here.
    for (int k = 0; k < kSeriesMarks; ++k) rankpage::SetShown(transform(), ("RealPanel/Content/Rule/Jifen/Fenshu/Jinji/Sprite_" + std::to_string(k)).c_str(), false);
    Hook("Content/Rule/Pipei/Button", &SyncPvpPanel::OnMatchingHandler);
    Hook("Window/BtnClose", &SyncPvpPanel::OnCloseHandler);
    for (const char* tag : kTags) Hook(tag, &SyncPvpPanel::OnToggleChangeHandler);
    Hook("Role/GetAwardButton", &SyncPvpPanel::OnShowAwardHandler);
    Hook("CongratulatePanel/Texture", &SyncPvpPanel::OnCongratulatePanelClose);
    Hook("Role/RoleInfo/MyRankButton", &SyncPvpPanel::OnLocationMyRankHandler);
    started_ = true;
    InitData();
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::get_Instance();
    if (tutorial && guide && (guide->NeedShowOut(kGuideStep) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterSyncPvpPanel();
}

// Sets up the rank and shop parts again and requests fresh data. It runs from Start and again when
// the rule tab is opened. It also handles two entry cases: a requested shop tab, or a rise in
// military rank to congratulate on. The rise is not looked at when a shop tab was requested.
void SyncPvpPanel::InitData() {
    rank = std::make_unique<SyncPvpRank>(Real("Content/Rank"));
    shop.queryResp.reset();
    shop.Init(Real("Content/Mall"));
    ShopPaymentData& payment = ShopPaymentData::Instance();
    SyncPvpData& pvp = SyncPvpData::Instance();
    if (payment.get_OpenSyncPvpShopTabIndex() != 0) {
        // Index 2 means the screen was opened for the shop: the third toggle is switched on and
        // the handler is called directly, with null because no tab was clicked.
        if (payment.get_OpenSyncPvpShopTabIndex() == 2) {
            for (int k = 0; k < 3; ++k)
                if (engine::Transform* t = Real(kTags[k]))
                    if (auto* toggle = t->gameObject()->GetComponent<widgets::UIToggle>()) toggle->set_value(k == 2);
            OnToggleChangeHandler(nullptr);
        }
    } else if (pvp.baseData && pvp.lastMilitaryRank < pvp.baseData->militaryRank) {
        // Stored before the panel is shown, so the next InitData finds both ranks equal. A last
        // rank of 3 and a new rank of 4 congratulate once; 4 against 4 does nothing.
        pvp.lastMilitaryRank = pvp.baseData->militaryRank;
        ShowCongratulatePanel();
    }
    PVPMsgSender::queryBaseInfoReq();
    ShopMsgSender::QueryStore(kShopType);
    // Cleared last: OnToggleChangeHandler and InitContentPanel read the value 2 during this call,
    // to keep the tab sound quiet and to leave the shop unfilled until its reply arrives.
    payment.set_OpenSyncPvpShopTabIndex(0);
}

// Repaints the tabs and opens the page of the one switched on, judged by the toggles' own values.
// go is the clicked tab, or null when InitData calls. If the active tab is already open, the
// method ends without loading it again.
void SyncPvpPanel::OnToggleChangeHandler(engine::GameObject* go) {
    std::array<widgets::UIToggle*, 3> toggles{};
    for (int k = 0; k < 3; ++k)
        if (engine::Transform* t = Real(kTags[k])) toggles[static_cast<size_t>(k)] = t->gameObject()->GetComponent<widgets::UIToggle>();
    // The clicked tab is on whatever order the toggle's own click runs in.
    if (go)
        for (widgets::UIToggle* toggle : toggles)
            if (toggle && toggle->gameObject() == go && !toggle->value()) toggle->set_value(true);
    for (int k = 0; k < 3; ++k) {
        widgets::UIToggle* toggle = toggles[static_cast<size_t>(k)];
        if (!toggle) continue;
        engine::Transform* tag = toggle->transform();
        if (toggle->value()) {
            if (k == currentToggleNum) return;
            // Stored before the page is built, so a nested call through InitData finds this tab
            // already open.
            currentToggleNum = k;
            rankpage::SetSprite(tag, "tag_bg_1", "sideBar1_down");
            if (ShopPaymentData::Instance().get_OpenSyncPvpShopTabIndex() != 2)
                if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kTabSound);
            InitContentPanel(static_cast<uint8_t>(k));
        } else {
            rankpage::SetSprite(tag, "tag_bg_1", "sideBar1_up");
        }
    }
}

// Shows the widgets of one tab and starts loading its data. Tab 0 owns two blocks, the rules and
// the fight records. On tab 1 the money line gives way to the my-rank button.
void SyncPvpPanel::InitContentPanel(uint8_t tab) {
    if (tab > 2) return;
    // The pages of the tabs.
    rankpage::SetShown(transform(), "RealPanel/Content/Rule", tab == 0);
    rankpage::SetShown(transform(), "RealPanel/Content/Record", tab == 0);
    rankpage::SetShown(transform(), "RealPanel/Content/Rank", tab == 1);
    rankpage::SetShown(transform(), "RealPanel/Content/Mall", tab == 2);
    rankpage::SetShown(transform(), "RealPanel/Role/RoleInfo/Money", tab != 1);
    rankpage::SetShown(transform(), "RealPanel/Role/RoleInfo/MyRankButton", tab == 1);
    switch (tab) {
        case 0:
            setNoRecordPanelActive(false);
            InitData();
            break;
        case 1: PVPMsgSender::queryRankInfoReq(SyncPvpData::Instance().rankPageNum); break;
        default:
            setNoRecordPanelActive(false);
            // While InitData is opening the shop directly, the old reply has just been dropped,
            // and InitShopPanel fills the page when the new one comes. A later click on the tab
            // uses the reply already held.
            if (ShopPaymentData::Instance().get_OpenSyncPvpShopTabIndex() != 2) shop.SetShopData();
            break;
    }
}

// Fills the role block and the rule page. The argument is not read: the data comes from
// SyncPvpData, so it has to be stored there before this call. Without data the panel stays as it
// was.
void SyncPvpPanel::InitBasePanel(std::shared_ptr<SyncPvpBaseData>) {
    SyncPvpData& pvp = SyncPvpData::Instance();
    m_syncPvpBaseData = pvp.baseData;
    if (!m_syncPvpBaseData) return;
    const SyncPvpBaseData& data = *m_syncPvpBaseData;
    // This rank now counts as seen, so InitData congratulates only on a higher rank stored
    // afterwards.
    pvp.lastMilitaryRank = data.militaryRank;
    const XmlFile& xml = XmlFile::Instance();
    std::string rule = xml.GetText("my_sync_pvp_rule_1");
    // The text table holds a backslash followed by n, while the label needs real line breaks.
    ReplaceAll(rule, "\\n", "\n");
    rankpage::SetText(transform(), "RealPanel/Content/Rule/Explain/Panel/explain", rule);
    const KuafuLevelInfo* level = xml.GetKuafuLevelInfo(data.militaryRank);
    if (engine::Transform* icon = militaryIcon_.get()) {
        auto* sprite = icon->gameObject()->GetComponent<widgets::UISprite>();
        if (sprite) {
            sprite->set_spriteName(level ? level->icon : std::string());
            sprite->MakePixelPerfect();
        }
        if (level) icon->gameObject()->set_name(std::to_string(level->no));
        // MakePixelPerfect sizes the sprite to its image, so the icon is brought down to 0.78 by
        // its scale.
        icon->set_localScale(engine::Vector3(kRankIconScale, kRankIconScale, 1));
    }
    rankpage::SetText(transform(), "RealPanel/Role/MilitaryRank/name", level ? level->name : std::string());
    rankpage::SetText(transform(), "RealPanel/Role/RoleInfo/Point/point", std::to_string(data.point));
    rankpage::SetText(transform(), "RealPanel/Role/RoleInfo/Win/win", xml.GetText("my_sync_pvp_win_count", {std::to_string(data.win)}));
    rankpage::SetText(transform(), "RealPanel/Role/RoleInfo/Win/lose", xml.GetText("my_sync_pvp_lose_count", {std::to_string(data.lose)}));
    rankpage::SetText(transform(), "RealPanel/Role/RoleInfo/Rank/rank", std::to_string(data.rankNum));
    InitRulePanel(data);
    chargeIsShowAwardIcon();
    const auto& fight = HeroData::Instance().get_FightHeros();
    AsyncPvpUIPanel::InitFightHeros(fight ? *fight : RecordList<FightDeployRe>{}, Real("Role/Accompany/Grid"));
}

// Shows the step from the current military rank to the next. The next rank is the table row
// numbered one higher; without it the target and the score are hidden and the current rank moves
// to its own position. With isMilitaryFight set, the page shows wins, losses and the marks of the
// series; otherwise it shows a bar that fills towards the points needed.
void SyncPvpPanel::InitRulePanel(const SyncPvpBaseData& data) {
    const XmlFile& xml = XmlFile::Instance();
    const KuafuLevelInfo* cur = xml.GetKuafuLevelInfo(data.militaryRank);
    const KuafuLevelInfo* next = cur ? xml.GetKuafuLevelInfo(cur->no + 1) : nullptr;
    engine::Transform* from = Real("Content/Rule/Jifen/From");
    auto icon = [](engine::Transform* t, const KuafuLevelInfo* row) {
        if (!t) return;
        if (auto* sprite = t->gameObject()->GetComponent<widgets::UISprite>()) {
            sprite->set_spriteName(row ? row->icon : std::string());
            sprite->MakePixelPerfect();
        }
        if (row) t->gameObject()->set_name(std::to_string(row->no));
    };
    icon(fromIcon_.get(), cur);
    rankpage::SetText(from, "name", cur ? cur->name : std::string());
    if (next) {
        engine::Transform* to = Real("Content/Rule/Jifen/To");
        icon(toIcon_.get(), next);
        rankpage::SetText(to, "name", next->name);
        rankpage::SetShown(transform(), "RealPanel/Content/Rule/Jifen/To", true);
        rankpage::SetShown(transform(), "RealPanel/Content/Rule/Jifen/Fenshu", true);
    } else {
        rankpage::SetShown(transform(), "RealPanel/Content/Rule/Jifen/To", false);
        rankpage::SetShown(transform(), "RealPanel/Content/Rule/Jifen/Fenshu", false);
        if (from) from->set_localPosition(kHighestFrom);
    }
    const char* fenshu = "RealPanel/Content/Rule/Jifen/Fenshu/fenshu";
    if (data.isMilitaryFight) {
        rankpage::SetText(transform(), fenshu,
                          xml.GetText("my_sync_pvp_game_win_lose",
                                      {std::to_string(data.militaryWinCount), std::to_string(data.militaryLoseCount)}));
        rankpage::SetShown(transform(), "RealPanel/Content/Rule/Jinji", true);
        rankpage::SetShown(transform(), "RealPanel/Content/Rule/Jifen/Fenshu/Jinji", true);
        rankpage::SetShown(transform(), "RealPanel/Content/Rule/Jifen/Fenshu/Putong", false);
        chargeWinOrLose(data.militaryFightRecord, data);
    } else {
        const int32_t need = cur ? cur->point : 0;
        rankpage::SetText(transform(), fenshu, xml.GetText("my_sync_pvp_point_1", {std::to_string(need)}));
        rankpage::SetShown(transform(), "RealPanel/Content/Rule/Jinji", false);
        rankpage::SetShown(transform(), "RealPanel/Content/Rule/Jifen/Fenshu/Jinji", false);
        rankpage::SetShown(transform(), "RealPanel/Content/Rule/Jifen/Fenshu/Putong", true);
        // A rank needing no points (or without a row) shows the bar full rather than divide by 0.
        const float fill = need > 0 ? static_cast<float>(data.point) / static_cast<float>(need) : 1.0f;
        // 180 points of 240 needed fill 0.75 of the bar.
        if (engine::Transform* bar = Real("Content/Rule/Jifen/Fenshu/Putong/jindutiao"))
            if (auto* sprite = bar->gameObject()->GetComponent<widgets::UISprite>()) sprite->set_fillAmount(fill);
    }
}

// Game j of the series is bit j of record. The binary digits of record (L of them, 1 for 0)
// fill the slots from the most significant end: the k-th digit from the top goes to slot
// L - 1 - k; games beyond the digits are losses in slot k. Only the five marks exist.
void SyncPvpPanel::chargeWinOrLose(uint8_t record, const SyncPvpBaseData& data) {
    const int n = (data.militaryWinCount + data.militaryLoseCount) % 256;
    // Counts the binary digits of record, up to eight: 0 and 1 have one, 5 (101) has three.
    int digits = 1;
    while (digits < 8 && (record >> digits) != 0) ++digits;
    // Record 5 with three games: k 0 puts win_0 in slot 2, k 1 puts lose_1 in slot 1, k 2 puts
    // win_2 in slot 0. Record 1 with three games has one digit, so slot 0 gets win_0 and slots 1
    // and 2 get lose_1 and lose_2.
    for (int k = 0; k < n; ++k) {
        int slot = k;
        std::string name;
        if (k < digits) {
            slot = digits - 1 - k;
            const bool win = ((record >> (digits - 1 - k)) & 1) != 0;
            name = (win ? "pvp_jifen_win_" : "pvp_jifen_lose_") + std::to_string(k);
        } else {
            name = "pvp_jifen_lose_" + std::to_string(k);
        }
        // Skips instead of ending the loop: with six digits, k 0 falls on slot 5, but k 1 to k 5
        // still fill slots 4 to 0.
        if (slot >= kSeriesMarks) continue;
        const std::string path = "RealPanel/Content/Rule/Jifen/Fenshu/Jinji/Sprite_" + std::to_string(slot);
        rankpage::SetSprite(transform(), path.c_str(), name);
        rankpage::SetShown(transform(), path.c_str(), true);
    }
}

void SyncPvpPanel::chargeIsShowAwardIcon() {
    const auto& base = SyncPvpData::Instance().baseData;
    rankpage::SetShown(transform(), "RealPanel/Role/AwardCue", base && !base->militartAwardDic.empty());
}

void SyncPvpPanel::setNoRecordPanelActive(bool active) {
    rankpage::SetShown(transform(), "RealPanel/Content/NoRecord", active);
}

void SyncPvpPanel::InitRecordPanel(const std::vector<std::shared_ptr<SyncPvpFightRecordData>>& recordDataList) {
    if (recordDataList.empty()) {
        setNoRecordPanelActive(true);
        return;
    }
    setNoRecordPanelActive(false);
    engine::Transform* item = Real("Content/Record/Item");
    engine::Transform* grid = Real("Content/Record/Record/Grid");
    if (engine::Transform* view = Real("Content/Record/Record"))
        if (auto* scroll = view->gameObject()->GetComponent<widgets::UIScrollView>()) scroll->ResetPosition();
    if (!item || !grid) return;
    // Each old row is detached before it is destroyed. Detaching lowers the child count at once,
    // so the loop ends no matter when the destruction takes effect.
    while (grid->childCount() > 0) {
        engine::GameObject* old = grid->GetChild(0)->gameObject();
        old->transform()->SetParent(nullptr, false);
        engine::Destroy(old);
    }
    const XmlFile& xml = XmlFile::Instance();
    int i = 0;
    for (const auto& record : recordDataList) {
        if (!record) continue;
        engine::GameObject* copy = engine::Instantiate(item->gameObject());
        copy->SetActive(true);
        engine::Transform* row = copy->transform();
        row->SetParent(grid, false);
        row->set_localScale(engine::Vector3(1, 1, 1));
        // i grows only for records that are drawn, so null entries leave no gap: the rows sit at
        // 0, -100, -200 and so on.
        row->set_localPosition(engine::Vector3(0, -kRecordStep * static_cast<float>(i++), 0));
        if (auto* bg = row->Find("recordBg") ? row->Find("recordBg")->gameObject()->GetComponent<widgets::UISprite>() : nullptr) {
            bg->set_spriteName(record->isWin ? "pvp_win_qi" : "pvp_lose_qi");
            bg->MakePixelPerfect();
        }
        rankpage::SetText(row, "name", record->targetName);
        const KuafuLevelInfo* level = xml.GetKuafuLevelInfo(record->militaryRank);
        rankpage::SetSprite(row, "levelIcon", level ? level->icon : std::string());
        rankpage::SetText(row, "level", xml.GetText("level", {std::to_string(record->targetLevel)}));
    }
}

// Keeps the reply in shop, where a later visit to the tab finds it. A null reply leaves the money
// text unchanged.
void SyncPvpPanel::InitShopPanel(std::shared_ptr<QueryStoreResp> reply) {
    shop.queryResp = std::move(reply);
    if (shop.queryResp) SetMoneyLabel(std::to_string(shop.queryResp->getCurrencyNum()));
    shop.SetShopData();
}

void SyncPvpPanel::SetMoneyLabel(const std::string& text) {
    m_moneyLabel = text;
    rankpage::SetText(transform(), "RealPanel/Role/RoleInfo/Money/num", text);
}

// The cost comes from "Condition060" and is checked here before anything is sent. A player who has
// too little gets the buy prompt instead of a match request.
void SyncPvpPanel::OnMatchingHandler(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kMatchSound);
    const int32_t need = rankpage::BaseNumber("Condition060");
    if (CommonUtilsPrompts::CheckEgWhetherEnough(need))
        PVPMsgSender::matchingPvpReq();
    else
        CommonUtilsPrompts::AutoOpenGoldBuyTipPanel(4);
}

void SyncPvpPanel::OnShowAwardHandler(engine::GameObject*) {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* t = ui ? ui->OpenUI("MilitaryAwardPanel") : nullptr;
    if (auto* awards = t ? t->gameObject()->GetComponent<MilitaryAwardPanel>() : nullptr) awards->ShowAwardPanel();
}

void SyncPvpPanel::OnLocationMyRankHandler(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kButtonSound);
    // Set before the request, so that SetRanksData finds it when the reply comes and centres on
    // the player's row.
    if (rank) rank->SetMyRankShow();
    PVPMsgSender::locationUserRankReq();
}

void SyncPvpPanel::ShowCongratulatePanel() {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kCongratulateSound);
    const auto& base = SyncPvpData::Instance().baseData;
    const KuafuLevelInfo* level = base ? XmlFile::Instance().GetKuafuLevelInfo(base->militaryRank) : nullptr;
    if (engine::Transform* icon = Real("CongratulatePanel/militaryIcon"))
        if (auto* sprite = icon->gameObject()->GetComponent<widgets::UISprite>()) {
            sprite->set_spriteName(level ? level->icon : std::string());
            sprite->MakePixelPerfect();
        }
    rankpage::SetText(transform(), "RealPanel/CongratulatePanel/militaryLabel", level ? level->name : std::string());
    rankpage::SetShown(transform(), "RealPanel/CongratulatePanel", true);
}

void SyncPvpPanel::OnCongratulatePanelClose(engine::GameObject*) {
    rankpage::SetShown(transform(), "RealPanel/CongratulatePanel", false);
}

// Fills the versus page, one side per role, and starts the fight after kVsSeconds. The timer is
// set even when there is no VSPanel object or the list is empty, so entering the fight does not
// depend on the display.
void SyncPvpPanel::ShowVSPanel(const std::vector<std::shared_ptr<RoleInfoVo>>& roleInfoVoList) {
    versus = roleInfoVoList;
    engine::Transform* vs = Real("VSPanel");
    engine::Transform* nameLabel = vs ? vs->Find("NameLabel") : nullptr;
    const XmlFile& xml = XmlFile::Instance();
    for (const auto& role : roleInfoVoList) {
        if (!role || !vs) continue;
        const std::string side = role->getSide() != 0 ? "Right/" : "Left/";
        rankpage::SetText(vs, (side + "Name").c_str(), role->getNickName());
        const KuafuLevelInfo* info = xml.GetKuafuLevelInfo(role->getStage());
        if (engine::Transform* icon = vs->Find(side + "levelIcon"))
            if (auto* sprite = icon->gameObject()->GetComponent<widgets::UISprite>()) {
                sprite->set_spriteName(info ? info->icon : std::string());
                sprite->MakePixelPerfect();
            }
        rankpage::SetText(vs, (side + "LabelName").c_str(), info ? info->name : std::string());
        engine::Transform* grid = vs->Find(side + "HeadGrid");
        if (!grid) continue;
        std::vector<std::shared_ptr<WarriorDataVo>> warriors(role->getWarriorDataList().begin(), role->getWarriorDataList().end());
        for (const auto& w : PassInitData::SortPVPWarriors(warriors)) {
            if (!w) continue;
            CommonHeadShow* head = CommonHeadShow::Create(grid, 1, CommonHeadShow::ShowType::Hero, w->getHeroNo(), w->getHeroQuality(),
                                                          w->getHeroStar(), w->getHeroLevel(), false, -1, -1);
            if (!head) continue;
            head->transform()->set_localScale(engine::Vector3(kVsHeadScale, kVsHeadScale, 1));
            if (!nameLabel) continue;
            // NameLabel is a single template under VSPanel. Each head gets its own active copy,
            // placed 85 below the head's origin.
            engine::GameObject* label = engine::Instantiate(nameLabel->gameObject());
            label->transform()->SetParent(head->transform(), false);
            label->transform()->set_localPosition(engine::Vector3(0, kVsNameDrop, 0));
            label->transform()->set_localScale(engine::Vector3(1, 1, 1));
            label->SetActive(true);
            // A main hero carries the player's nickname. The hero table is searched only for the
            // others, and one without a row gets an empty name.
            const bool mainHero = std::find(std::begin(kMainHeroes), std::end(kMainHeroes), w->getHeroNo()) != std::end(kMainHeroes);
            const HeroInfo* hero = mainHero ? nullptr : xml.GetHeroInfo(w->getHeroNo());
            if (auto* text = label->GetComponent<widgets::UILabel>())
                text->set_text(mainHero ? role->getNickName() : hero ? hero->Name : std::string());
        }
        if (auto* g = grid->gameObject()->GetComponent<widgets::UIGrid>()) g->Reposition();
    }
    if (vs) vs->gameObject()->SetActive(true);
    Invoke(&SyncPvpPanel::EnterToFight, kVsSeconds);
}

// The battle state is set before the load starts, so code in the new scene can already read it.
void SyncPvpPanel::EnterToFight() {
    RoleData::Instance().set_CurrentBattleState(BattleState::PVP);
    // The UI root outlives the scene load: left open, the arena screen would cover the fight.
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("SyncPvpPanel");
    if (LoadingMgr* loading = LoadingMgr::Instance()) loading->Load("zc_jingjichang", true);
}

void SyncPvpPanel::OnCloseHandler(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kCloseSound);
    // With this flag set, the compose panel is brought back before this screen closes.
    if (AdvancedEquipTipData::get_IsGetRouseItem()) AdvancedEquipTipDataScreens::BackToAwakenComposeUIPanel();
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("SyncPvpPanel");
}

// The instance pointer is cleared even at quit, but the shared data is left alone then. Page 0
// makes the rank tab start at its first page the next time the screen opens.
void SyncPvpPanel::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    SyncPvpData::Instance().rankPageNum = 0;
    rank.reset();
}

}  // namespace game
