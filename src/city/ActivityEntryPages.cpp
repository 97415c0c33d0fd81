/*
 * Fills the activity entry pages with one tile per configured item and carries out what a tile
 * does when clicked. ActivityEntryPage does the shared work: SetData reuses or clones tiles and
 * writes each item's number and name into the tile's object name, which OnClickHandler later
 * parses to find the item again. ActivityLiLian and ActivityDuiZhan supply the parts that differ,
 * StatusLine for the label and Act for the click, both choosing by the item's Name. An item needs
 * a branch in both functions to show a status and respond to clicks. Both the label and the click
 * check the main hero's level first.
 */
#include "city/ActivityEntryPages.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "city/RoleController.h"
#include "city/SceneData.h"
#include "city/WorldBossHours.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/pve/CampaignUIPanel.h"
#include "features/stages/TrainingPanel.h"
#include "model/HeroData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/QLXJoystick.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

constexpr int32_t kButtonSound = 200006;

std::string Times(int32_t n) { return XmlFile::Instance().GetText("ActivityEntry_Times", {std::to_string(n)}); }
std::string Over() { return XmlFile::Instance().GetText("ActivityEntry_GameOver"); }
std::string Cost(const ActivityEntry::ItemInfo& item) {
    return XmlFile::Instance().GetText("ActivityEntry_Cost", {std::to_string(item.Cost)});
}
bool Dot(RedDotType type) { return RedDotData::Instance().GetRedDotDataByType(type) != 0; }
// Tiles without a "Cue" child are left as they are, so the template need not have one.
void Cue(engine::GameObject* tile, bool on) {
    if (engine::Transform* cue = tile->transform()->Find("Cue")) cue->gameObject()->SetActive(on);
}
void ButtonSound() {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kButtonSound);
}
void Open(const char* panel, bool effect = true, const char* style = "") {
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI(panel, effect, style);
}
void Dialog(const std::string& text) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(text, {}, {}, false);
}

// Walks to the current city's NPC of that function, without parameter.
void WalkToFunction(SceneNpcInfo::Function function) {
    const SceneNpcInfo* npc = XmlFile::Instance().GetSceneNpcInfo(SceneData::Instance().GetCurSceneNo(), function);
    RoleController* role = RoleController::Instance();
    if (!npc || !role) {
        Logger::LogWarning("ActivityEntry: no NPC of function " + std::to_string(static_cast<int>(function)) +
                           " in city " + std::to_string(SceneData::Instance().GetCurSceneNo()));
        return;
    }
    role->AutoPathToNpc(npc->no, {});
}

void WalkToGate(int32_t worldMapCity) {
    // The scene fields are written before the walk is requested, so they hold the new destination
    // even when no NPC is found and no walk starts.
    SceneData& scene = SceneData::Instance();
    scene.scTargetCityNo = 0;
    scene.worldMapTaskNpcCityNo = worldMapCity;
    WalkToFunction(SceneNpcInfo::Function::Outside);
}

// The world boss of today's row at the server's time; false without a usable row.
bool BossNow(int32_t& rowNo, WorldBossHours& hours, int& h, int& m) {
    // Day, hour and minute all come from this one reading, so they can't disagree around midnight.
    const DateTime now = GlobalData::get_Instance().GetSystemTimeDate();
    rowNo = WorldBossHours::RowOfDay(now);
    const WorldBossInfo* row = XmlFile::Instance().GetWorldBossInfo(rowNo);
    if (!row) {
        Logger::LogWarning("ActivityEntry: no world boss row " + std::to_string(rowNo));
        // By now rowNo is set, but hours, h and m are not, so callers must not use them after
        // false.
        return false;
    }
    h = now.Hour();
    m = now.Minute();
    return WorldBossHours::FromRow(*row, hours);
}

}  // namespace

int32_t ActivityEntryOpenLevel(const ActivityEntry::ItemInfo& item) {
    const std::optional<int32_t> no = ParseInt32(item.FuncOpenNo);
    // The table lookup takes a byte, so the range is checked before the cast: "300" would
    // otherwise wrap to 44. Unreadable or out-of-range text gives level 0, which puts no level
    // condition on the item.
    if (!no || *no < 0 || *no > 255) return 0;
    return XmlFile::Instance().GetFunctionOpenLv(static_cast<uint8_t>(*no));
}

// With a null root only row is set; SetData and GetSpecifyActItem then find no grid and return at
// once.
ActivityEntryPage::ActivityEntryPage(engine::Transform* root, int32_t r) : row(r) {
    if (!root) return;
    self = root->gameObject();
    if (engine::Transform* t = root->Find("Info/Item")) itemClone = t->gameObject();
    gridTran = root->Find("Info/ScrollView/Grid");
    if (engine::Transform* t = root->Find("Info/ScrollView")) scrollView = t->gameObject()->GetComponent<widgets::UIScrollView>();
}

void ActivityEntryPage::SetData(const std::vector<ActivityEntry::ItemInfo>& list, int32_t stopShowNo) {
    if (!gridTran) return;
    engine::Transform* grid = gridTran.get();
    if (grid->childCount() > 0) {
        // Remembers the count before trimming, so that the scroll position is reset only when
        // tiles were removed and stays put on an ordinary refresh.
        const int before = grid->childCount();
        while (grid->childCount() > static_cast<int>(list.size())) {
            engine::Transform* last = grid->GetChild(grid->childCount() - 1);
            // Detaching takes the tile out of the child count that the loop tests, whenever
            // Destroy takes effect.
            last->SetParent(nullptr);
            engine::Destroy(last->gameObject());
        }
        if (static_cast<int>(list.size()) < before && scrollView) scrollView->ResetPosition();
        // The last pass left names such as "0-3-Boss"; numbering the tiles from 1 again lets the
        // loop below find a tile by its list position.
        for (int k = 0; k < grid->childCount(); ++k) grid->GetChild(k)->gameObject()->set_name(std::to_string(k + 1));
    }
    const int32_t level = HeroData::Instance().GetMainHeroLevel();
    for (size_t i = 0; i < list.size(); ++i) {
        const ActivityEntry::ItemInfo& item = list[i];
        // An entry with neither number nor name is a blank and gets no tile.
        if (item.No == 0 && item.Name.empty()) continue;
        // Zero means no limit; otherwise the limit itself is still shown, so with 5 item 5 appears
        // and item 6 does not.
        if (stopShowNo != 0 && item.No > stopShowNo) continue;
        engine::GameObject* tile = nullptr;
        if (grid->childCount() >= static_cast<int>(i + 1)) {
            if (engine::Transform* t = grid->Find(std::to_string(i + 1))) tile = t->gameObject();
        }
        if (!tile) {
            if (!itemClone) return;
            tile = engine::Instantiate(itemClone.get());
            tile->transform()->SetParent(grid, false);
            tile->transform()->set_localPosition(engine::Vector3(0, 0, 0));
            tile->transform()->set_localScale(engine::Vector3(1, 1, 1));
            // Only a cloned tile needs the drag component and the scroll view link; a reused one
            // has them from its own cloning.
            auto* drag = tile->GetComponent<widgets::UIDragScrollView>();
            if (!drag) drag = tile->AddComponent<widgets::UIDragScrollView>();
            drag->scrollView = scrollView.get();
            tile->SetActive(true);
        }
        // The name is the tile's only record of its item: "2-5-Boss" is list index 2, No 5, Name
        // "Boss". OnClickHandler reads the second part and GetSpecifyActItem the third, so this
        // order must stay, and a Name must not contain '-'.
        tile->set_name(std::to_string(i) + "-" + std::to_string(item.No) + "-" + item.Name);
        widgets::UILabel* label = nullptr;
        if (engine::Transform* t = tile->transform()->Find("Label")) label = t->gameObject()->GetComponent<widgets::UILabel>();
        const int32_t open = ActivityEntryOpenLevel(item);
        std::string text;
        if (level < open) {
            if (label) label->set_text(XmlFile::Instance().GetText("ActivityEntry_Open", {std::to_string(open)}));
        } else {
            const ActivityEntry::ItemInfo* config = XmlFile::Instance().GetActivityEntryConfigItem(row, item.No);
            // The status comes from the table entry for this row and number, not from the list
            // passed in. If there is no entry, or StatusLine returns false, the label keeps its
            // present text.
            if (config && StatusLine(*config, tile, text) && label) label->set_text(text);
        }
        if (engine::Transform* t = tile->transform()->Find("Texture"))
            if (auto* sprite = t->gameObject()->GetComponent<widgets::UISprite>()) sprite->set_spriteName(item.SpriteName);
        // Assigning replaces the handler of a reused tile, so repeated SetData calls don't make
        // one click act twice.
        widgets::UIEventListener::Get(tile)->onClick =
            widgets::UIEventListener::VoidDelegate::Handler(this, [this](engine::GameObject* go) { OnClickHandler(go); });
    }
    if (auto* uiGrid = grid->gameObject()->GetComponent<widgets::UIGrid>()) {
        uiGrid->Reposition();
        uiGrid->set_repositionNow(true);
    }
    // Scrolling is switched on from the seventh tile; six or fewer stay fixed.
    if (scrollView) scrollView->set_enabled(grid->childCount() > 6);
}

void ActivityEntryPage::OnClickHandler(engine::GameObject* go) {
    if (!go) return;
    const std::vector<std::string_view> parts = SplitText(go->name(), '-');
    // A name without a readable second part gives no number, hence no item, and the click is
    // ignored.
    const std::optional<int32_t> no = parts.size() >= 2 ? ParseInt32(parts[1]) : std::nullopt;
    const ActivityEntry::ItemInfo* item = no ? XmlFile::Instance().GetActivityEntryConfigItem(row, *no) : nullptr;
    if (!item) return;
    const int32_t open = ActivityEntryOpenLevel(*item);
    // The level is compared at click time, so a level gained since the tile was drawn counts.
    if (HeroData::Instance().GetMainHeroLevel() < open) {
        Dialog(XmlFile::Instance().GetText("FunctionOpen_Prompt", {std::to_string(open)}));
        return;
    }
    // Act returns true when the click has been dealt with and the entry panel may close; false
    // keeps the panel open, as when the boss is closed.
    if (Act(*item))
        if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("ActivityEntryUIPanel");
}

// Without an exact name match the result is the last tile, not null, so callers can't take a
// non-null result as proof of a match. Null comes back only when there is no grid or no tile.
engine::GameObject* ActivityEntryPage::GetSpecifyActItem(const std::string& actName) const {
    if (!gridTran) return nullptr;
    engine::GameObject* last = nullptr;
    std::vector<engine::Transform*> tiles;
    // The grid component's own list is preferred to the child order, and this choice decides which
    // tile counts as last.
    if (auto* uiGrid = gridTran->gameObject()->GetComponent<widgets::UIGrid>()) tiles = uiGrid->GetChildList();
    else
        for (int k = 0; k < gridTran->childCount(); ++k) tiles.push_back(gridTran->GetChild(k));
    for (engine::Transform* t : tiles) {
        last = t->gameObject();
        const std::vector<std::string_view> parts = SplitText(last->name(), '-');
        if (parts.size() >= 3 && parts[2] == actName) return last;
    }
    return last;
}

void ActivityEntryPage::SetScrollViewPostion(int32_t no) {
    // Each text in noStrList is a group of numbers joined by '_', and its index picks the offset
    // in scrollViewRePostion, so the two lists must stay in step. With "1_2" and "3_4", number 3
    // uses offset 1.
    for (size_t g = 0; g < noStrList.size(); ++g) {
        for (std::string_view part : SplitText(noStrList[g], '_')) {
            // An unreadable part compares unequal to any number and is skipped.
            if (ParseInt32(part) != no) continue;
            if (scrollView) scrollView->MoveRelative(scrollViewRePostion[g]);
            return;
        }
    }
}

bool ActivityLiLian::StatusLine(const ActivityEntry::ItemInfo& item, engine::GameObject* tile, std::string& text) {
    RoleData& role = RoleData::Instance();
    const auto& info = role.get_RoleInfoResp();
    const std::string& key = item.Name;
    // A count of zero shows the "over" text, any other count the remaining times.
    auto timesOrOver = [&](int32_t n) { text = n != 0 ? Times(n) : Over(); };
    if (key == "LianBingChang") {
        // The six training counts are shown as one total: 2, 0, 1, 0, 0 and 3 left give 6.
        const uint8_t sum = static_cast<uint8_t>(role.get_ExpLeftTimes1() + role.get_ExpLeftTimes2() + role.get_ExpLeftTimes3() +
                                                 role.get_ExpLeftTimes4() + role.get_ExpLeftTimes5() + role.get_ExpLeftTimes6());
        timesOrOver(sum);
    } else if (key == "GongChengLueDi") {
        // Before the role information has arrived the count is taken as 0, so the tile reads as
        // over; the other counts taken from info do the same.
        timesOrOver(info ? info->getMoneyLeftTimes() : 0);
    } else if (key == "NiZhengWoDuo") {
        Cue(tile, Dot(RedDotType::RIGHT_EXPERIENCE_MISSION_5));
        text = Cost(item);
    } else if (key == "XiaLuXiangFeng") {
        timesOrOver(info ? info->getAttackFightTimes() : 0);
    } else if (key == "YaBiao") {
        timesOrOver(info ? info->getBiaoCheTimes() : 0);
    } else if (key == "Npc") {
        text = Cost(item);
    } else if (key == "Mine") {
        Cue(tile, Dot(RedDotType::ACTIVITY_MINE_REWARD) || Dot(RedDotType::ACTIVITY_MINE_LOG));
        text = Cost(item);
    } else if (key == "Boss") {
        int32_t rowNo = 0;
        WorldBossHours hours;
        int h = 0, m = 0;
        // Without a usable boss row the label is left alone.
        if (!BossNow(rowNo, hours, h, m)) return false;
        switch (hours.StatusAt(h, m)) {
            case WorldBossHours::Status::FirstHours: text = hours.firstHours; break;
            case WorldBossHours::Status::Open: text = XmlFile::Instance().GetText("ActivityEntry_GameOpen"); break;
            case WorldBossHours::Status::SecondHours: text = hours.secondHours; break;
        }
    } else {
        return false;
    }
    return true;
}

bool ActivityLiLian::Act(const ActivityEntry::ItemInfo& item) {
    const std::string& key = item.Name;
    if (key == "LianBingChang") {
        UIMgr* ui = UIMgr::Instance();
        // If the panel can't be opened, Init is skipped but the click still counts as handled.
        engine::Transform* opened = ui ? ui->OpenUI("TrainingPanel", true, "LeftToCenter") : nullptr;
        if (TrainingPanel* screen = opened ? opened->gameObject()->GetComponent<TrainingPanel>() : nullptr) screen->Init();
    } else if (key == "GongChengLueDi") CampaignUIPanel::OpenAndInit(true);
    else if (key == "NiZhengWoDuo") {
        UIMgr* ui = UIMgr::Instance();
        // The joystick is disabled only once the panel has really opened, so a failed opening
        // doesn't leave the player unable to steer.
        if (ui && ui->OpenUI("SnatchTreasureUI", true, "LeftToCenter"))
            if (QLXJoystick* stick = QLXJoystick::instance()) stick->SetEnabled(false);
    } else if (key == "XiaLuXiangFeng") Open("AttackMutualChoosePanel", true, "LeftToCenter");
    else if (key == "YaBiao") {
        ButtonSound();
        WalkToGate(7);
    } else if (key == "Npc") {
        ButtonSound();
        const int pick = engine::Random::Range(0, static_cast<int>(std::size(kNpcCities)));
        // The clamp keeps the index inside the table even if the pick equals its size: with four
        // cities, 4 would become 3.
        WalkToGate(kNpcCities[static_cast<size_t>(std::clamp(pick, 0, static_cast<int>(std::size(kNpcCities)) - 1))]);
    } else if (key == "Boss") {
        ButtonSound();
        int32_t rowNo = 0;
        WorldBossHours hours;
        int h = 0, m = 0;
        // Both refusals return false before any walk starts, so the entry panel stays open.
        if (!BossNow(rowNo, hours, h, m)) return false;
        if (!hours.CanGo(h, m)) {
            Dialog(XmlFile::Instance().GetText("ActivityEntry_GameClose"));
            return false;
        }
        // Today's boss row number also serves as the world map city to walk to.
        WalkToGate(rowNo);
    } else if (key == "Mine") Open("MineCheckPanel", false);
    else return false;
    return true;
}

bool ActivityDuiZhan::StatusLine(const ActivityEntry::ItemInfo& item, engine::GameObject* tile, std::string& text) {
    const std::string& key = item.Name;
    if (key == "JJC") {
        Cue(tile, Dot(RedDotType::VS_JJC_RANK_DOWN));
        text = Cost(item);
    } else if (key == "KFJJC") {
        Cue(tile, Dot(RedDotType::VS_KFJJC_AWARD));
        text = Cost(item);
    } else if (key == "ChangBanPo") {
        const BaseInfo* base = XmlFile::Instance().GetBaseInfo("Condition305");
        const int32_t limit = base ? ParseInt32(base->Amount).value_or(0) : 0;
        // The table gives the limit and the role data the fights used: limit 5 with 3 used leaves
        // 2, while 6 used gives -1 and reads as over. A missing or unreadable limit counts as 0.
        const int32_t left = limit - RoleData::Instance().get_MutualFightTimes();
        text = left < 1 ? Over() : Times(left);
    } else {
        return false;
    }
    return true;
}

bool ActivityDuiZhan::Act(const ActivityEntry::ItemInfo& item) {
    const std::string& key = item.Name;
    // The walk's outcome isn't reported back, so the entry panel closes even when the city has no
    // such NPC.
    if (key == "JJC") WalkToFunction(SceneNpcInfo::Function::Sports);
    else if (key == "KFJJC") WalkToFunction(SceneNpcInfo::Function::KFSports);
    else if (key == "ChangBanPo") Open("AttackMutualPvpPanel", true, "LeftToCenter");
    else return false;
    return true;
}

}  // namespace game
