// The mine overview against a game server on 127.0.0.1 in the client as shipped, on the test
// clock, taps through the UI: on the map and in the city; finished points turning into reward
// rows and their collection; the free and robbable tabs with their expiry; the records with
// their times, texts, look-at message and row bound; the own-mine pushes; the go buttons.
#include "city/RoleController.h"
#include "core/DateTime.h"
#include "features/worldmap/MineCheckPanel.h"
#include "features/worldmap/WorldMapDataScreens.h"
#include "model/MineRobData.h"
#include "model/RedDotData.h"
#include "net/records/MineRecords.h"
#include "peers/MineScripts.h"
#include "platform/engine/Collider.h"
#include "platform/widgets/UILabel.h"
#include "ui/StringUtils.h"
#include "worldmap/MapPeer.h"

namespace game::worldmaptest::mine_overview_test {
namespace {

namespace mn = peers::mine;

// In milliseconds, the unit of the test clock and of the times in the records.
constexpr int64_t kMinute = 60'000;
constexpr int32_t kHelped = 40;  // the occupier of a point the role helps to hold
const std::string kUi = "UI Root/Camera/";
const std::string kRoot = kUi + "MineCheckPanel/RealPanel/";
const std::string kOwnGrid = kRoot + "MyMinePanel/ScrollView/Grid";
const std::string kFreeGrid = kRoot + "MinePanel/ScrollView/Grid";
const std::string kRobGrid = kRoot + "RobPanel/ScrollView/Grid";
const std::string kRecordGrid = kRoot + "RecordPanel/ScrollView/Grid";

// Milliseconds since the GlobalData epoch. It lives outside the fixture because SetLocalClock
// takes a plain function, which has no access to members; SetUp sets it and Tick moves it on.
int64_t gClockMs = 0;
int64_t TestClock() { return gClockMs; }
std::string T(const char* key) { return XmlFile::Instance().GetText(key); }

class MineOverviewTest : public WorldMapPeerTest {
protected:
    void SetUp() override {
        WorldMapPeerTest::SetUp();
        MineRobData::Clear();
        const DateTime epoch = GlobalData::GetDateTime(0);
        // Tick counts are divided down to milliseconds. A fixed date makes the shown times the
        // same on every run.
        gClockMs = (DateTime::FromParts(2026, 12, 28, 10, 0, 0).Ticks() - epoch.Ticks()) / DateTime::TicksPerMillisecond;
        GlobalData::SetLocalClock(&TestClock);
        // With no offset between server and client, Now() can serve directly as the server time in
        // the records a test builds.
        GlobalData::get_Instance().set_DetaTimeBetweenServeAndClient(0);
        SetDots(false, false);
    }
    // The windows are closed and given a frame to go before the mine data they show is cleared.
    // The test clock is removed before the base teardown.
    void TearDown() override {
        for (const char* name : {MineCheckPanel::kPanelName, "MineDetailPanel", "PackageGainPanel"})
            UIMgr::Instance()->CloseUI(name);
        world.Step();
        SetDots(false, false);
        MineRobData::Clear();
        GlobalData::SetLocalClock(nullptr);
        WorldMapPeerTest::TearDown();
    }
    static int64_t Now() { return gClockMs; }
    // Both dots are written in one call, so SetDots(false, true) also switches the reward dot off.
    static void SetDots(bool reward, bool log) {
        RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(
            {{static_cast<uint8_t>(RedDotType::ACTIVITY_MINE_REWARD), static_cast<uint8_t>(reward)},
             {static_cast<uint8_t>(RedDotType::ACTIVITY_MINE_LOG), static_cast<uint8_t>(log)}});
    }
    // A point of mine `id` at `position` held by `occupier`, ending `endIn` ms from now.
    static std::shared_ptr<MineInfoRe> Point(int32_t id, int32_t point, int64_t endIn, int32_t occupier = kOwnId,
                                             int32_t position = 0) {
        // The beginning is a minute back, so an endIn of -kMinute gives a point that has already
        // finished. A position of 0 stands for 200 + id: Point(5, ...) lies at 205. The holder's
        // name follows the occupier, "Ann" for the own role and "Eve" for others.
        auto m = mn::Held(id, point, 1, occupier, occupier == kOwnId ? "Ann" : "Eve", Now() - kMinute, Now() + endIn);
        m->setPosition(position != 0 ? position : 200 + id);
        m->getZlDetail()->setHeroNo(30000002);
        m->getZlDetail()->setHeroLevel(12);
        return m;
    }
    // A map mine of row 1 (a period of 60 s yielding 10, 7200 minutes long) ending `endIn` ms
    // from now.
    static std::shared_ptr<SceneMineRe> Free(int32_t position, int64_t endIn) {
        // The beginning is worked back from the wanted end by the full 7200 minutes. With 30 s
        // left no whole 60 s period remains and the yield is 0; with 90 s left one does, which
        // yields 10.
        return mn::MapMine(position, position, 1, Now() + endIn - 7200 * kMinute, 0);
    }
    // 0xB208 and 0xB210.
    static std::shared_ptr<CollectMineResp> FreeList(RecordList<SceneMineRe> list) {
        auto r = std::make_shared<CollectMineResp>();
        r->setResult(1);
        // The count must be read before the list is moved from in the next statement.
        r->setCount(static_cast<int32_t>(list.size()));
        r->setList(std::move(list));
        return r;
    }
    static std::shared_ptr<LootMineResp> RobList(RecordList<MineInfoRe> list) {
        auto r = std::make_shared<LootMineResp>();
        r->setResult(1);
        r->setCount(static_cast<int32_t>(list.size()));
        r->setList(std::move(list));
        return r;
    }
    WorldMapMain* Map() {
        // The own role is cached before the scene loads, so it is known when the map's start runs;
        // Walker later looks up its object by the same id.
        WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), wm::Role(kOwnId, "Ann", 30000001, 4, 6));
        return EnterMap();
    }
    MineCheckPanel* Open() {
        UIMgr::Instance()->OpenUI(MineCheckPanel::kPanelName);
        world.Step();
        return MineCheckPanel::Instance();
    }
    // Lets a second of game time pass: one run of the per-second refresh.
    void Tick(int64_t clockMs = 1000) {
        // Two clocks move here: the one the mines' end times are compared with, by clockMs, and
        // game time, by one second. Tick(91'000) therefore lets 91 s pass for the mines yet gives
        // the window a single refresh. The mine clock moves first so that this refresh sees the
        // new time.
        gClockMs += clockMs;
        world.Advance(1.0f);
    }
    // Suits messages whose effect has no handy predicate: the marker pushed behind the record
    // shows that it has been handled. Where a result needs one more frame, the tests add a
    // world.Step().
    bool Handled(int32_t id, std::shared_ptr<MessageBody> record) {
        Push(id, std::move(record));
        return Sync();
    }
    // Names in child order, which is the order shown. Destroyed rows are skipped, as they can
    // remain children until the frame ends. A grid that is not found gives an empty list, just
    // like a grid without rows.
    std::vector<std::string> Rows(const std::string& grid) const {
        std::vector<std::string> names;
        engine::GameObject* go = world.FindAny(grid);
        if (!go) return names;
        for (int k = 0; k < go->transform()->childCount(); ++k) {
            engine::GameObject* row = go->transform()->GetChild(k)->gameObject();
            if (!row->IsDestroyed()) names.push_back(row->name());
        }
        return names;
    }
    // A missing object or collider also reads as false, so a test that expects false checks the
    // same path for true later on.
    bool ColliderOn(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        auto* box = go ? go->GetComponent<engine::Collider>() : nullptr;
        return box && box->enabled();
    }
    bool Tab(const char* name) { return world.Tap(kRoot + "TypeBtns/" + name); }
    std::string Tip() const { return world.LabelText(kWordTip); }
    // Null while the own role has no object on the map.
    WorldMapSelfMoveController* Walker() const {
        engine::GameObject* own = WorldMapData::Instance().GetRoleObj(kOwnId);
        return own ? own->GetComponent<WorldMapSelfMoveController>() : nullptr;
    }
};

TEST_F(MineOverviewTest, RemainingTimesReadAsHoursMinutesAndSecondsAndRecordsAsJustNowWithin19Ms) {
    // 90,061 s are 25 h, 1 min and 1 s: hours run past 24 instead of turning into days.
    // Milliseconds are cut, not rounded, so 59,999 shows 59 s. Negative remainders show zeros, on
    // both sides of a whole second.
    const std::pair<int64_t, const char*> times[] = {
        {90'061'000, "25:01:01"}, {59'999, "00:00:59"}, {3'600'000, "01:00:00"}, {0, "00:00:00"},
        {-1, "00:00:00"},         {-999, "00:00:00"},   {-1000, "00:00:00"},    {-7'200'000, "00:00:00"},
    };
    for (auto [ms, text] : times) EXPECT_EQ(MineCheckPanel::TimeText(ms), text) << ms;
    const int64_t now = Now();
    // A record from a minute ahead of the clock counts as just now too; 19 ms is the last age that
    // does, and 20 ms the first to get the relative text.
    for (int64_t age : {int64_t{-60'000}, int64_t{0}, int64_t{19}}) EXPECT_EQ(MineCheckPanel::RecordTimeText(now - age, now), T("mine_justnow")) << age;
    for (int64_t age : {int64_t{20}, 5 * kMinute}) {
        EXPECT_EQ(MineCheckPanel::RecordTimeText(now - age, now), StringUtils::timeToNow(now - age)) << age;
        EXPECT_NE(MineCheckPanel::RecordTimeText(now - age, now), T("mine_justnow")) << age;
    }
}

TEST_F(MineOverviewTest, OnTheMapAPointEndingWhileShownBecomesARewardRowAtTheBottomAndIsCollected) {
    ASSERT_NE(Map(), nullptr);
    // The caches below are filled by hand only after this, so that no message pushed earlier can
    // overwrite them.
    ASSERT_TRUE(Sync());
    MineRobData& data = MineRobData::Instance();
    data.SetRobNum(1);
    data.SetMaxRobNum(5);
    // Point 5 has 500 ms left, so the first Tick of a second ends it, while 6 and 8 have an hour.
    // The helped point 6 is stored between the own ones to show that the window regroups them.
    data.SaveSelfMineCacheList({Point(5, 1, 500), Point(6, 3, 60 * kMinute, kHelped), Point(8, 1, 60 * kMinute)});
    data.SaveRewardMineList({Point(9, 2, -kMinute)});
    SetDots(true, false);
    // The HUD's mine button, from the mines' opening level.
    auto hero = HeroData::Instance().GetMainHeroInfoRe();
    ASSERT_NE(hero, nullptr);
    // The button is gated by the hero's level, which is raised just for the tap and then put back,
    // since HeroData outlives the test.
    const int16_t level = hero->getHeroLevel();
    hero->setHeroLevel(static_cast<int16_t>(XmlFile::Instance().GetFunctionOpenLv(23)));
    ASSERT_TRUE(world.Tap(kUi + "WorldMapPanel/TopLeft/Mine"));
    world.Step();
    hero->setHeroLevel(level);
    ASSERT_NE(MineCheckPanel::Instance(), nullptr);
    // Own points, then the helped one, then the rewards.
    EXPECT_EQ(Rows(kOwnGrid), (std::vector<std::string>{"5-1", "8-1", "6-3", "9-2"}));
    // The flag tells the kinds of row apart: held by the own role, helped to hold, and finished.
    EXPECT_EQ(world.SpriteName(kOwnGrid + "/5-1/Flag"), "kaicai");
    EXPECT_EQ(world.SpriteName(kOwnGrid + "/6-3/Flag"), "xiezhu");
    EXPECT_EQ(world.SpriteName(kOwnGrid + "/9-2/Flag"), "wancheng");
    EXPECT_EQ(world.LabelText(kOwnGrid + "/8-1/Time"), "01:00:00");
    EXPECT_FALSE(world.IsVisible(kOwnGrid + "/9-2/Time"));
    // What is left, not what was used: 5 allowed less 1 done.
    EXPECT_EQ(world.LabelText(kRoot + "Info/RobNum"), "4");
    EXPECT_TRUE(world.IsVisible(kRoot + "TypeBtns/MyMine/Prompt"));
    EXPECT_FALSE(world.IsVisible(kRoot + "TypeBtns/Record/Prompt"));

    Tick();
    // The finished point moves from the first place to the last, behind the reward that was there
    // before it.
    EXPECT_EQ(Rows(kOwnGrid), (std::vector<std::string>{"8-1", "6-3", "9-2", "5-1"}));
    EXPECT_EQ(world.SpriteName(kOwnGrid + "/5-1/Flag"), "wancheng");
    EXPECT_FALSE(world.IsVisible(kOwnGrid + "/5-1/Time"));
    EXPECT_FALSE(world.IsVisible(kOwnGrid + "/5-1/BtnCheck"));
    EXPECT_TRUE(world.IsVisible(kOwnGrid + "/5-1/BtnGetPrize"));
    MineCheckPanel* overview = MineCheckPanel::Instance();
    ASSERT_EQ(overview->rewardMineList->size(), 2u);
    EXPECT_EQ(overview->rewardMineList->back()->getMineId(), 5);
    EXPECT_EQ(data.selfMineList.size(), 3u) << "the cache is not the window's";

    ASSERT_TRUE(world.Tap(kOwnGrid + "/5-1/BtnGetPrize"));
    ASSERT_TRUE(Sent(0xB211));
    // The body after the head is two big-endian 32-bit numbers, mine 5 and point 1, the same pair
    // that names the row "5-1".
    EXPECT_EQ(Payloads(0xB211)[0], Cat({ClientHead(kOwnId, 0xB211), {0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x01}}));
    EXPECT_EQ(Rows(kOwnGrid).size(), 4u) << "nothing changes before the reply";
    ASSERT_TRUE(Handled(0xB212, mn::Prize(5, 1, 1, {{"38100001", 2}})));
    world.Step();
    EXPECT_EQ(Rows(kOwnGrid), (std::vector<std::string>{"8-1", "6-3", "9-2"}));
    EXPECT_EQ(overview->rewardMineList->size(), 1u);
}

TEST_F(MineOverviewTest, FreeAndRobbableMinesSkipZeroYieldsAndLeaveWhenTheirTimeRunsOutWhileShown) {
    ASSERT_NE(Map(), nullptr);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Tab("Mine"));
    ASSERT_TRUE(Sent(0xB207));
    EXPECT_FALSE(ColliderOn(kRoot + "MinePanel/BtnRefresh")) << "until the reply";
    // 201 has less than one period left and gets no row; 202 has one whole period and 203 has
    // sixty.
    ASSERT_TRUE(Handled(0xB208, FreeList({Free(201, 30'000), Free(202, 90'000), Free(203, 60 * kMinute)})));
    EXPECT_TRUE(ColliderOn(kRoot + "MinePanel/BtnRefresh"));
    EXPECT_EQ(Rows(kFreeGrid), (std::vector<std::string>{"202", "203"}));
    EXPECT_EQ(world.LabelText(kFreeGrid + "/202/Reward"), "10");
    EXPECT_EQ(world.LabelText(kFreeGrid + "/203/Time"), "01:00:00");
    EXPECT_EQ(world.LabelText(kRoot + "MinePanel/Tip"), "");

    // 91 s take 202 past its 90 s, while 203 still has 58 min 29 s.
    Tick(91'000);
    EXPECT_EQ(Rows(kFreeGrid), (std::vector<std::string>{"203"})) << "gone at the next tick";
    // Of the three received, 202 alone is removed. 201 has run out as well, but expiry works
    // through the rows and it never had one.
    EXPECT_EQ(MineCheckPanel::Instance()->canMineList->size(), 2u) << "201 stays listed without a row";

    ASSERT_TRUE(Tab("Rob"));
    ASSERT_TRUE(Sent(0xB209));
    // Rob rows are named by position, so 301 and 302 appear here rather than the mine ids 7 and 8.
    // The ends count from the clock as the Ticks so far have left it.
    ASSERT_TRUE(Handled(0xB210, RobList({Point(7, 101, 30'000, 1001, 301), Point(8, 102, 60 * kMinute, 1002, 302)})));
    EXPECT_EQ(Rows(kRobGrid), (std::vector<std::string>{"301", "302"}));
    EXPECT_EQ(world.LabelText(kRobGrid + "/301/Name"), "Eve");
    EXPECT_EQ(world.LabelText(kRobGrid + "/302/Lv"), XmlFile::Instance().GetText("level", {"12"}));
    // Hidden, 301 ends unseen; shown again, it goes at the next tick.
    ASSERT_TRUE(Tab("Mine"));
    // Gives a second request time to reach the peer, without which the count below could pass too
    // early.
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Count(0xB207), 1u) << "asked at the first showing only";
    // Passes the 30 s of 301 while its tab is hidden. A hidden tab is not refreshed, so the row
    // stays until the Tick after the tab is shown again.
    Tick(31'000);
    EXPECT_EQ(Rows(kRobGrid), (std::vector<std::string>{"301", "302"}));
    ASSERT_TRUE(Tab("Rob"));
    Tick();
    EXPECT_EQ(Rows(kRobGrid), (std::vector<std::string>{"302"}));

    // Only zero yields: no row and the tip.
    ASSERT_TRUE(Tab("Mine"));
    ASSERT_TRUE(world.Tap(kRoot + "MinePanel/BtnRefresh"));
    // Two in total: one from the first showing and one from the refresh button.
    ASSERT_TRUE(Sent(0xB207, 2));
    // One second left and an end already past both yield nothing, so the list has entries but no
    // rows, and the tip shows.
    ASSERT_TRUE(Handled(0xB208, FreeList({Free(204, 1000), Free(205, -kMinute)})));
    world.Step();
    EXPECT_TRUE(Rows(kFreeGrid).empty());
    EXPECT_EQ(world.LabelText(kRoot + "MinePanel/Tip"), T("mine_canmine_null"));
}

// Two roles holding points of one mine share its position, their rows' name: each row shows its
// own occupation's time and leaves when that one ends, whichever ends first.
TEST_F(MineOverviewTest, RobbableRowsOfOneMineEachShowTheirOwnOccupiersTime) {
    ASSERT_NE(Map(), nullptr);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Tab("Rob"));
    ASSERT_TRUE(Sent(0xB209));
    // Both points lie at 206, so their rows bear the same name and a path cannot tell them apart;
    // the role names do.
    auto later = Point(7, 101, 60 * kMinute, 1001, 206), sooner = Point(7, 102, 30'000, 1002, 206);
    later->getZlDetail()->setRoleName("Bob");
    sooner->getZlDetail()->setRoleName("Cid");
    ASSERT_TRUE(Handled(0xB210, RobList({later, sooner, Point(8, 103, 90 * kMinute, 1003, 207)})));
    // Reads the labels by child index because of the shared row name. Destroyed children are not
    // skipped, so an ended row must really have left the grid.
    auto times = [&] {
        std::vector<std::pair<std::string, std::string>> shown;
        engine::GameObject* grid = world.FindAny(kRobGrid);
        for (int k = 0; grid && k < grid->transform()->childCount(); ++k) {
            engine::GameObject* row = grid->transform()->GetChild(k)->gameObject();
            auto* name = row->transform()->Find("Name");
            auto* time = row->transform()->Find("Time");
            shown.emplace_back(name ? name->gameObject()->GetComponent<widgets::UILabel>()->text() : "",
                               time ? time->gameObject()->GetComponent<widgets::UILabel>()->text() : "");
        }
        return shown;
    };
    using Shown = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(times(), (Shown{{"Bob", "01:00:00"}, {"Cid", "00:00:30"}, {"Eve", "01:30:00"}}));
    Tick(31'000);
    // 31 s later, 60:00 has become 59:29 and 1:30:00 has become 1:29:29; Cid's 30 s are over.
    EXPECT_EQ(times(), (Shown{{"Bob", "00:59:29"}, {"Eve", "01:29:29"}})) << "Cid's ended";
    EXPECT_EQ(MineCheckPanel::Instance()->canRobList->size(), 2u);
}

TEST_F(MineOverviewTest, RecordsShowTheirTextsAndTimesAndAreLookedAtWhileTheirDotIsOn) {
    ASSERT_NE(Map(), nullptr);
    ASSERT_TRUE(Sync());
    // The time is given as an age, so a case can be placed exactly against the just-now bound.
    auto log = [](uint8_t result, int32_t help, int64_t ago, int32_t got = 0) {
        mn::LogEntry e;
        e.mineNo = 3;  // "灵矿", yielding a prop
        e.fightResult = result;
        e.helpRoleId = help;
        e.getNum = got;
        e.time = Now() - ago;
        return mn::Log(e);
    };
    const std::string mine = XmlFile::Instance().GetMineInfo(3)->name;
    XmlFile& xml = XmlFile::Instance();
    struct Case {
        std::shared_ptr<MineDefendLogRe> record;
        std::string tip, flag, name;
        bool robBlock;
    };
    // Result 2 is a loss and shows the loot block, result 1 a successful defence without it; a
    // helper's id switches either to the text that names Ann. Result 3 has a text without
    // arguments and shows Ann instead of Bob. Ages 19 and 20 lie on either side of the just-now
    // bound.
    const Case cases[] = {
        {log(2, 0, 19, 25), xml.GetText("mine_log_1", {mine}), "shibai", "Bob", true},
        {log(1, 0, 20), xml.GetText("mine_log_2", {mine}), "hengli", "Bob", false},
        {log(2, kHelped, kMinute, 5), xml.GetText("mine_log_3", {"Ann", mine}), "shibai", "Bob", true},
        {log(1, kHelped, 2 * kMinute), xml.GetText("mine_log_4", {"Ann", mine}), "hengli", "Bob", false},
        {log(3, 0, 3 * kMinute), xml.GetText("mine_log_5"), "shibai", "Ann", false},
    };
    std::vector<std::shared_ptr<MineDefendLogRe>> records;
    for (const Case& c : cases) records.push_back(c.record);
    MineRobData::Instance().SaveRecordCacheList(records);
    ASSERT_NE(Open(), nullptr);

    // Red point off: no look-at.
    ASSERT_TRUE(Tab("Record"));
    const std::vector<std::string> rows = Rows(kRecordGrid);
    ASSERT_EQ(rows.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // Row names count down from 999 and end in the record's time: the first row is
        // "999-<time>" and the fifth "995-<time>".
        const std::string row = kRecordGrid + "/" + std::to_string(999 - k) + "-" + std::to_string(cases[k].record->getTime());
        EXPECT_EQ(world.LabelText(row + "/Tip"), cases[k].tip);
        EXPECT_EQ(world.SpriteName(row + "/Flag"), cases[k].flag);
        EXPECT_EQ(world.LabelText(row + "/Name"), cases[k].name);
        EXPECT_EQ(world.IsVisible(row + "/Rob"), cases[k].robBlock);
        EXPECT_EQ(world.LabelText(row + "/Time"), k == 0 ? T("mine_justnow") : StringUtils::timeToNow(cases[k].record->getTime()));
    }
    EXPECT_EQ(world.LabelText(kRecordGrid + "/999-" + std::to_string(cases[0].record->getTime()) + "/Rob/Num"), "25");
    // Red point on: at each showing.
    SetDots(false, true);
    ASSERT_TRUE(Tab("MyMine"));
    ASSERT_TRUE(Tab("Record"));
    ASSERT_TRUE(Tab("MyMine"));
    ASSERT_TRUE(Tab("Record"));
    ASSERT_TRUE(Sent(0xB229, 2));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Count(0xB229), 2u);

    // A pushed record gets its row at once; at the bound the oldest row leaves.
    std::vector<std::shared_ptr<MineDefendLogRe>> many;
    // Five more than the bound. The ages differ by a millisecond each, so the times in the row
    // names are distinct.
    for (int k = 0; k < MineCheckPanel::kMaxRecordRows + 5; ++k) many.push_back(log(3, 0, 10 * kMinute + k));
    MineCheckPanel::Instance()->SaveMyMineData({}, {}, many);
    ASSERT_EQ(Rows(kRecordGrid).size(), static_cast<size_t>(MineCheckPanel::kMaxRecordRows)) << "built at once, bounded";
    const auto newest = log(1, 0, 0);
    MineCheckPanel::Instance()->AddRecordCache(newest);
    world.Step();
    const std::vector<std::string> bounded = Rows(kRecordGrid);
    ASSERT_EQ(bounded.size(), static_cast<size_t>(MineCheckPanel::kMaxRecordRows));
    // Place in the list, not time, decides which row goes: the five surplus entries at the front,
    // many[0] to many[4], get no row, and the added record then pushes out many[5].
    const std::string oldest = "999-" + std::to_string(many[5]->getTime());
    EXPECT_EQ(std::count(bounded.begin(), bounded.end(), oldest), 0) << "the oldest row left";
    EXPECT_EQ(bounded.back(), "1-" + std::to_string(newest->getTime())) << "the name keeps its time";
}

TEST_F(MineOverviewTest, InTheCityTheOwnMinesComeFromTheReplyAndBuildOnlyTheTabShown) {
    ASSERT_NE(EnterCity({citytest::Role(kOwnId, "Ann", 30000001)}), nullptr);
    SetDots(false, true);
    struct Case {
        const char* shownAtReply;
        bool ownBuilt, recordsBuilt;
    };
    // The tab on show when the reply arrives decides what is built at once: neither grid for
    // "Mine", the records for "Record", the own points for "MyMine".
    for (const Case& c : {Case{"Mine", false, false}, Case{"Record", false, true}, Case{"MyMine", true, false}}) {
        SCOPED_TRACE(c.shownAtReply);
        // The peer keeps the requests of earlier cases, so each case compares with its own
        // starting counts.
        const size_t asked = Count(0xB201), looked = Count(0xB229);
        MineCheckPanel* overview = Open();
        ASSERT_NE(overview, nullptr);
        ASSERT_TRUE(Sent(0xB201, asked + 1));
        // The window opens on MyMine, so that case needs no tap.
        const bool ownShown = std::string(c.shownAtReply) == "MyMine";
        if (!ownShown) {
            ASSERT_TRUE(Tab(c.shownAtReply));
        }
        // The log dot is on, so showing the records could send a look-at; this lets it arrive
        // before the check that none was sent.
        ASSERT_TRUE(Sync());
        EXPECT_EQ(Count(0xB229), looked) << "no look-at before the records are known";
        mn::LogEntry e;
        e.time = Now() - kMinute;
        ASSERT_TRUE(Handled(0xB202, mn::WithLogs(mn::Own(1, 5, 0, "", {Point(5, 1, kMinute)}, {}), {mn::Log(e)})));
        EXPECT_EQ(Rows(kOwnGrid).size(), c.ownBuilt ? 1u : 0u);
        EXPECT_EQ(Rows(kRecordGrid).size(), c.recordsBuilt ? 1u : 0u);
        EXPECT_EQ(MineRobData::Instance().selfMineList.size(), 1u) << "stored in the cache too";
        if (!ownShown) {
            ASSERT_TRUE(Tab("MyMine"));
        }
        EXPECT_EQ(Rows(kOwnGrid), (std::vector<std::string>{"5-1"})) << "built at its first showing";
        // Each case needs a new window, which asks for the mines again; the frame lets the old one
        // go first.
        UIMgr::Instance()->CloseUI(MineCheckPanel::kPanelName);
        world.Step();
    }
}

TEST_F(MineOverviewTest, PushesDropOnlyTheNamedMinesRowsAndReplaceTheirEntries) {
    ASSERT_NE(Map(), nullptr);
    ASSERT_TRUE(Sync());
    // The numbers all contain a 5 (mines 15 and 25, and point 5 of mine 25), so dropping mine "5"
    // by a partial match would take the wrong rows as well.
    MineRobData::Instance().SaveSelfMineCacheList({Point(5, 1, kMinute), Point(15, 1, kMinute), Point(25, 5, kMinute)});
    MineCheckPanel* overview = Open();
    ASSERT_NE(overview, nullptr);
    // Commas alone name no mine, and 7 is not among those shown, so the rows stay as they are.
    for (const char* ids : {"", ",", ",,", "7"}) {
        SCOPED_TRACE(ids);
        ASSERT_TRUE(Handled(0xB218, mn::Own(1, 5, 0, ids, {}, {})));
        EXPECT_EQ(Rows(kOwnGrid), (std::vector<std::string>{"5-1", "15-1", "25-5"}));
    }
    // One push does three things: it drops mine 5, replaces the entry of 15-1 with a later end and
    // adds 30-2 as a reward. That leaves 15 and 25 in the own list.
    ASSERT_TRUE(Handled(0xB218, mn::Own(1, 5, 0, "5", {Point(15, 1, 2 * kMinute)}, {Point(30, 2, -1)})));
    world.Step();
    EXPECT_EQ(Rows(kOwnGrid), (std::vector<std::string>{"15-1", "25-5", "30-2"}));
    ASSERT_EQ(overview->selfMineList->size(), 2u);
    EXPECT_EQ(overview->selfMineList->front()->getZlDetail()->getEndTime(), Now() + 2 * kMinute) << "replaced";
    // The new end was two minutes away; a second later 119 s remain, shown as 00:01:59.
    Tick();
    EXPECT_EQ(world.LabelText(kOwnGrid + "/15-1/Time"), "00:01:59") << "the row follows the new end";
}

TEST_F(MineOverviewTest, GoButtonsWalkToTheMineOnTheMapAndToTheExitInTheCityButNotToAnOwnMine) {
    auto hero = HeroData::Instance().GetMainHeroInfoRe();
    ASSERT_NE(hero, nullptr);
    const int16_t level = hero->getHeroLevel();
    hero->setHeroLevel(30);  // the map's walks are open
    ASSERT_NE(Map(), nullptr);
    ASSERT_TRUE(Sync());
    // The own role holds a point of mine 5, and the robbable row below is another point of that
    // same mine, so its go button is refused with a tip.
    MineRobData::Instance().SaveSelfMineCacheList({Point(5, 1, kMinute, kOwnId, 205)});
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Tab("Rob"));
    ASSERT_TRUE(Handled(0xB210, RobList({Point(5, 102, kMinute, 1001, 205)})));
    ASSERT_TRUE(world.Tap(kRobGrid + "/205/BtnRob"));
    EXPECT_EQ(Tip(), T("mine_repeat"));
    EXPECT_NE(MineCheckPanel::Instance(), nullptr) << "the window stays";

    ASSERT_TRUE(Tab("Mine"));
    ASSERT_TRUE(Handled(0xB208, FreeList({Free(206, 60 * kMinute)})));
    ASSERT_TRUE(world.Tap(kFreeGrid + "/206/BtnMine"));
    world.Step();
    EXPECT_EQ(MineCheckPanel::Instance(), nullptr);
    ASSERT_NE(Walker(), nullptr);
    // The walk's target is the mine's position, the number that also names its row.
    EXPECT_EQ(Walker()->targetNpcCity, 206) << "walking to the mine's place";

    // The same button in the city cannot lead straight to the mine: it stores 206 as the goal on
    // the map and sends the role to the exit.
    ASSERT_NE(EnterCity({citytest::Role(kOwnId, "Ann", 30000001)}), nullptr);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Tab("Mine"));
    ASSERT_TRUE(Handled(0xB208, FreeList({Free(206, 60 * kMinute)})));
    ASSERT_TRUE(world.Tap(kFreeGrid + "/206/BtnMine"));
    world.Step();
    EXPECT_EQ(MineCheckPanel::Instance(), nullptr);
    EXPECT_EQ(SceneData::Instance().worldMapTaskNpcCityNo, 206);
    EXPECT_EQ(SceneData::Instance().scTargetCityNo, 0);
    // The exit is looked up in the scene table by its function, so the check does not depend on a
    // fixed NPC number.
    const SceneNpcInfo* exit = XmlFile::Instance().GetSceneNpcInfo(1001, SceneNpcInfo::Function::Outside);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(RoleController::Instance()->targetNpcNo, exit->no);
    // SceneData and HeroData outlive the test and neither TearDown resets them, so the goal and
    // the level are put back by hand.
    SceneData::Instance().worldMapTaskNpcCityNo = 0;
    hero->setHeroLevel(level);
}

}  // namespace
}  // namespace game::worldmaptest::mine_overview_test
