// The activity entry screen in the bundled city: tiles per page up to the first locked entry,
// the status lines by key, scrolling from seven tiles, the one-shot PVP tab, scroll groups, the
// tap actions; the world boss hours by minutes of the day for the three weekday rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CityWorld.h"
#include "city/ActivityEntryUIPanel.h"
#include "city/RoleController.h"
#include "city/WorldBossHours.h"
#include "features/stages/UG_Main.h"
#include "core/DateTime.h"
#include "model/ActivityData.h"
#include "model/RedDotData.h"
#include "net/records/RoleRecords.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIScrollView.h"
#include "startup/GlobalData.h"

namespace game::citytest::activity_entry_test {
namespace {

// Read through TestClock and written by SetServerTime; it stands still while a test runs, so
// frames stepped do not shift the boss hours.
int64_t gClockMs = 0;
int64_t TestClock() { return gClockMs; }
// The server clock reads this date and time.
void SetServerTime(int year, int month, int day, int hour, int minute) {
    // Time zero as GlobalData itself converts it. Subtracting it gives the millisecond value that
    // GlobalData turns back into the requested date, whatever date its zero stands for.
    const DateTime epoch = GlobalData::GetDateTime(0);
    gClockMs = (DateTime::FromParts(year, month, day, hour, minute).Ticks() - epoch.Ticks()) / DateTime::TicksPerMillisecond;
    GlobalData::SetLocalClock(&TestClock);
    // With no difference between server and client, the server time equals the local clock set
    // above.
    GlobalData::get_Instance().set_DetaTimeBetweenServeAndClient(0);
}

TEST(WorldBossHoursTest, StatusAndClicksByMinutesOfTheDay) {
    WorldBossInfo row;
    row.m_BeginTime1 = "12:00";
    row.m_EndTime1 = "12:30";
    row.m_BeginTime2 = "20:00";
    row.m_EndTime2 = "21:00";
    WorldBossHours hours;
    ASSERT_TRUE(WorldBossHours::FromRow(row, hours));
    // The begin time is rebuilt from its parsed numbers and loses the padding, "12:00" becoming
    // "12:0", while the end time keeps its digits. The boss tile shows these same strings.
    EXPECT_EQ(hours.firstHours, "12:0-12:30");
    EXPECT_EQ(hours.secondHours, "20:0-21:00");
    using S = WorldBossHours::Status;
    struct Case {
        int h, m;
        S status;
    };
    // Both ends of a window count as open: 12:30 and 21:00 still do, 21:01 does not. The closed
    // times name the next window, and after the second one the first again. 12:45 and 13:00 must
    // agree, which a comparison of hours and minutes as separate fields could miss.
    for (const Case& c : {Case{11, 59, S::FirstHours}, Case{12, 0, S::Open}, Case{12, 10, S::Open}, Case{12, 30, S::Open},
                          Case{12, 45, S::SecondHours}, Case{13, 0, S::SecondHours}, Case{19, 59, S::SecondHours},
                          Case{20, 30, S::Open}, Case{21, 0, S::Open}, Case{21, 1, S::FirstHours}, Case{0, 0, S::FirstHours}}) {
        EXPECT_EQ(hours.StatusAt(c.h, c.m), c.status) << c.h << ":" << c.m;
        EXPECT_EQ(hours.CanGo(c.h, c.m), c.status == S::Open) << c.h << ":" << c.m;
    }
    row.m_EndTime2 = "21:30";
    ASSERT_TRUE(WorldBossHours::FromRow(row, hours));
    EXPECT_EQ(hours.secondHours, "20:0-21:30");
    // An end time without a colon makes the whole row unusable, so FromRow reports failure.
    row.m_EndTime2 = "21";
    EXPECT_FALSE(WorldBossHours::FromRow(row, hours));
    // 2026-12-28 is a Monday.
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(WorldBossHours::RowOfDay(DateTime::FromParts(2026, 12, 28, 23, 59).AddMilliseconds(d * 86400000LL)),
                  (d == 6 ? 11 : d % 2 == 0 ? 9 : 10))
            << d;
}

class ActivityEntryTest : public CityWorld {
protected:
    // The counts come back as status lines: 0 gives a finished tile, 3 and 2 the attempts left on
    // XiaLuXiangFeng and YaBiao. Monday 12:10 lies in the first boss window, so the boss tile
    // reads as running unless a test sets another time.
    ActivityEntryTest() {
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setMoneyLeftTimes(0);
        info->setAttackFightTimes(3);
        info->setBiaoCheTimes(2);
        RoleData::Instance().set_RoleInfoResp(info);
        SetServerTime(2026, 12, 28, 12, 10);
    }
    // Clock, role info and requested tab live in singletons that outlast the fixture, so they are
    // put back here.
    ~ActivityEntryTest() override {
        GlobalData::SetLocalClock(nullptr);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        ActivityData::get_Instance().set_OpenActEntryTagIndex(0);
    }
    void Level(int16_t level) { HeroData::Instance().GetMainHeroInfoRe()->setHeroLevel(level); }
    // The frame stepped after OpenUI lets the panel fill its list before a test looks at it.
    // Level, counts and clock are set before this call, since the tiles take their texts from
    // them.
    ActivityEntryUIPanel* Open() {
        engine::Transform* t = world.mgr().OpenUI(ActivityEntryUIPanel::kPanelName);
        world.Step();
        return t ? t->gameObject()->GetComponent<ActivityEntryUIPanel>() : nullptr;
    }
    void Close() {
        world.mgr().CloseUI(ActivityEntryUIPanel::kPanelName);
        world.Step();
    }
    // The path ends in a slash so that a tile name can be appended directly; GridOf cuts that
    // slash off to reach the grid itself.
    static std::string Grid(const char* page) {
        return std::string("UI Root/Camera/ActivityEntryUIPanel/RealPanel/Info/") + page + "/Info/ScrollView/Grid/";
    }
    std::string Status(const char* page, const std::string& tile) const { return world.LabelText(Grid(page) + tile + "/Label"); }
    engine::Transform* GridOf(const char* page) const { return world.FindAny(Grid(page).substr(0, Grid(page).size() - 1))->transform(); }
    // Raises the click on the tile's listener directly, without a touch position, so tiles
    // scrolled out of view can be tapped too. The assertion leaves only this helper: the calling
    // test goes on after a tile was not found.
    void TapTile(const char* page, const std::string& tile) {
        engine::GameObject* go = world.FindAny(Grid(page) + tile);
        ASSERT_NE(go, nullptr) << tile;
        widgets::UIEventListener::Get(go)->OnClick();
        world.Step();
    }
    std::string WordTip() const { return world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"); }
};

TEST_F(ActivityEntryTest, EntriesUpToTheFirstLockedOneShowWithTheirStatusLines) {
    Level(10);  // entry 4 opens at 18
    ActivityEntryUIPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    engine::Transform* grid = GridOf("LiLian");
    // Three open entries plus the first locked one; those behind it are not shown.
    ASSERT_EQ(grid->childCount(), 4);
    // A tile's name is its place from zero, the same place from one, and its key, so these lookups
    // check the order as well.
    EXPECT_EQ(Status("LiLian", "3-4-XiaLuXiangFeng"), "18级开放");
    EXPECT_EQ(Status("LiLian", "0-1-LianBingChang"), "今日已完成");  // no experience attempts
    EXPECT_EQ(Status("LiLian", "1-2-GongChengLueDi"), "今日已完成");
    EXPECT_EQ(Status("LiLian", "2-3-NiZhengWoDuo"), "消耗体力：2");
    EXPECT_FALSE(panel->ALiLian->scrollView->enabled());
    // A locked entry answers a tap with its level.
    TapTile("LiLian", "3-4-XiaLuXiangFeng");
    EXPECT_EQ(WordTip(), "主角18级开放");
    EXPECT_NE(world.mgr().GetOpenUI(ActivityEntryUIPanel::kPanelName), nullptr);
    Close();

    // Level 30: all eight, scrolling; the status lines by key.
    Level(30);
    RoleData& role = RoleData::Instance();
    // The first tile adds both counters: 250 + 6 = 256, which wraps to 0. It must therefore read
    // as finished although neither counter is zero.
    role.set_ExpLeftTimes1(250);
    role.set_ExpLeftTimes6(6);  // 256 held in a byte: none
    // Raised before the panel opens; only the mine tile may show its cue, as the two checks on
    // "Cue" confirm.
    RedDotData::Instance().UpdateRedDotData(static_cast<uint8_t>(RedDotType::ACTIVITY_MINE_LOG), 1);
    panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(GridOf("LiLian")->childCount(), 8);
    EXPECT_TRUE(panel->ALiLian->scrollView->enabled());
    struct Line {
        const char* tile;
        const char* text;
    };
    for (const Line& l : {Line{"0-1-LianBingChang", "今日已完成"}, Line{"3-4-XiaLuXiangFeng", "剩余次数：3"},
                          Line{"4-5-YaBiao", "剩余次数：2"}, Line{"5-6-Npc", "消耗体力：5"}, Line{"6-7-Mine", "消耗体力：3"},
                          Line{"7-8-Boss", "活动进行中"}})
        EXPECT_EQ(Status("LiLian", l.tile), l.text) << l.tile;
    EXPECT_TRUE(world.FindAny(Grid("LiLian") + "6-7-Mine/Cue")->activeSelf());
    EXPECT_FALSE(world.FindAny(Grid("LiLian") + "2-3-NiZhengWoDuo/Cue")->activeSelf());
    // The red dot and the counters are singleton state and would colour later tests.
    RedDotData::Instance().UpdateRedDotData(static_cast<uint8_t>(RedDotType::ACTIVITY_MINE_LOG), 0);
    role.set_ExpLeftTimes1(0);
    role.set_ExpLeftTimes6(0);

    // The tutorial's lookups: a tile by key (the last one for an unknown key), scroll groups.
    EXPECT_EQ(panel->ALiLian->GetSpecifyActItemInLiLian("YaBiao")->name(), "4-5-YaBiao");
    EXPECT_EQ(panel->ALiLian->GetSpecifyActItemInLiLian("Nothing")->name(), "7-8-Boss");
    widgets::UIScrollView* scroll = panel->ALiLian->scrollView.get();
    const engine::Vector3 at = scroll->transform()->localPosition();
    // 3 and 12 leave the list where it is, while 8 lifts it by 182. The start position is kept in
    // "at" because every check is relative to it.
    panel->ALiLian->SetScrollViewPostionInLiLian(3);
    EXPECT_EQ(scroll->transform()->localPosition(), at);
    panel->ALiLian->SetScrollViewPostionInLiLian(12);
    EXPECT_EQ(scroll->transform()->localPosition(), at);
    panel->ALiLian->SetScrollViewPostionInLiLian(8);
    EXPECT_EQ(scroll->transform()->localPosition(), at + engine::Vector3(0, 182, 0));
    // The tutorial's code 51 moves the same list; a tab or number that is not one, or tab 3,
    // moves nothing.
    scroll->transform()->set_localPosition(at);
    auto* tutorial = engine::GameObject::Create("Guide")->AddComponent<UG_Main>();
    // In turn: too few fields, a tab that is not a number, an empty number, and a tab that does
    // not exist. No text puts the list back, so the single check after the loop catches a move by
    // any of them.
    for (const char* text : {"51,1", "51,x,8", "51,1,", "51,3,8"}) tutorial->CallCustomMethodWithParameter(1, text, nullptr);
    EXPECT_EQ(scroll->transform()->localPosition(), at);
    tutorial->CallCustomMethodWithParameter(1, "51,1,8", nullptr);
    EXPECT_EQ(scroll->transform()->localPosition(), at + engine::Vector3(0, 182, 0));
    // Its lookup 6 points at a tile of tab 1 by key; a wrong field count, an empty field, a
    // tab that is not a number and tab 3 point at nothing, and so does tab 2 while unfilled.
    engine::GameObject* tile = tutorial->CommonOp_GetGameObjectWithParameter("6,1,YaBiao");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->name(), "4-5-YaBiao");
    // The last text is well formed and fails only because the second tab has not been shown yet;
    // the PVP test gets a tile for the same text once it is filled.
    for (const char* text : {"6,1", "6,1,YaBiao,1", "6,,YaBiao", "6,1,", "6,x,YaBiao", "6,3,YaBiao", "6,2,ChangBanPo"})
        EXPECT_EQ(tutorial->CommonOp_GetGameObjectWithParameter(text), nullptr) << text;
    Close();
    // With the panel closed the lookup gives null and not a tile from the closed list.
    EXPECT_EQ(tutorial->CommonOp_GetGameObjectWithParameter("6,1,YaBiao"), nullptr);
    // The guide object was created by the test outside the UI manager, so closing panels would not
    // remove it.
    engine::DestroyImmediate(tutorial->gameObject());
}

TEST_F(ActivityEntryTest, ThePvpTabOpensOnceWhenAskedAndCountsTheMutualFightsLeft) {
    Level(30);
    // This counts fights used, not fights left: 5 - 2 = 3 on the tile. The 5 set further down
    // leaves none.
    RoleData::Instance().set_MutualFightTimes(2);  // 5 a day
    ActivityData::get_Instance().set_OpenActEntryTagIndex(1);
    ActivityEntryUIPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->selectedTab, 1);
    // Opening the panel uses up the request. That is why the second opening below lands on tab 0
    // again.
    EXPECT_EQ(ActivityData::get_Instance().get_OpenActEntryTagIndex(), 0);
    EXPECT_EQ(GridOf("LiLian")->childCount(), 0);  // not filled until shown
    ASSERT_EQ(GridOf("DuiZhan")->childCount(), 3);
    EXPECT_FALSE(panel->ADuiZhan->scrollView->enabled());
    EXPECT_EQ(Status("DuiZhan", "2-3-ChangBanPo"), "剩余次数：3");
    {
        // The tutorial's lookup 6 on tab 2.
        auto* tutorial = engine::GameObject::Create("Guide")->AddComponent<UG_Main>();
        // The tutorial numbers tabs from one and the panel from zero, so its tab 2 is selectedTab
        // 1.
        engine::GameObject* tile = tutorial->CommonOp_GetGameObjectWithParameter("6,2,ChangBanPo");
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->name(), "2-3-ChangBanPo");
        engine::DestroyImmediate(tutorial->gameObject());
    }
    EXPECT_TRUE(world.IsVisible("UI Root/Camera/ActivityEntryUIPanel/RealPanel/Info/TypeBtns/Btn1/Down"));
    // The training tab by its button's name; filled once.
    panel->OnTabHandler(world.FindAny("UI Root/Camera/ActivityEntryUIPanel/RealPanel/Info/TypeBtns/Btn0"));
    world.Step();
    // The handler takes the tab number from the button's name, "Btn0", and the list, empty until
    // now, is filled on this first showing.
    EXPECT_EQ(panel->selectedTab, 0);
    EXPECT_EQ(GridOf("LiLian")->childCount(), 8);
    Close();
    RoleData::Instance().set_MutualFightTimes(5);
    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->selectedTab, 0);
    // Switches directly by number, since the request index was already spent and the panel opened
    // on tab 0.
    panel->InitTab(1);
    world.Step();
    EXPECT_EQ(Status("DuiZhan", "2-3-ChangBanPo"), "今日已完成");
    // A finished entry still reacts: the status line does not block the tap, and the panel closes.
    TapTile("DuiZhan", "2-3-ChangBanPo");
    EXPECT_EQ(world.mgr().GetOpenUI(ActivityEntryUIPanel::kPanelName), nullptr);
    RoleData::Instance().set_MutualFightTimes(0);
}

TEST_F(ActivityEntryTest, BossHoursAndTapsFollowTheServerClockAndTheWeekdayRow) {
    Level(30);
    // The boss and "Npc" taps send the player's own role on its way, so a city with that role in
    // it must exist first.
    ASSERT_NE(EnterCity({Role(kOwnId, "Me", 30000001, {0, 0, 0})}), nullptr);
    struct Case {
        int day;  // of December 2026: 28 Monday (row 9), 29 Tuesday (10), 27 Sunday (11)
        int h, m;
        const char* status;
        bool go;
    };
    // The times are chosen to tell the rows apart: Tuesday 19:30 is already open while Monday's
    // second window starts at 20:00, and Sunday 21:15 is still open though Monday's closes after
    // 21:00. A wrong weekday row would fail here.
    const Case cases[] = {
        {28, 11, 59, "12:0-12:30", false}, {28, 12, 10, "活动进行中", true}, {28, 12, 45, "20:0-21:00", false},
        {28, 13, 0, "20:0-21:00", false},  {28, 21, 0, "活动进行中", true},  {28, 21, 1, "12:0-12:30", false},
        {29, 13, 0, "19:30-21:00", false}, {29, 19, 30, "活动进行中", true}, {27, 21, 15, "活动进行中", true},
        {27, 21, 31, "12:0-12:30", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.h) + ":" + std::to_string(c.m));
        SetServerTime(2026, 12, c.day, c.h, c.m);
        // Zeroed for each case so that a refused tap can be shown to leave it alone and an
        // accepted one to have set it.
        SceneData::Instance().worldMapTaskNpcCityNo = 0;
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(Status("LiLian", "7-8-Boss"), c.status);
        TapTile("LiLian", "7-8-Boss");
        if (c.go) {
            // The target equals the number of the weekday's table row, so this also proves which
            // row was used.
            EXPECT_EQ(SceneData::Instance().worldMapTaskNpcCityNo, c.day == 28 ? 9 : c.day == 29 ? 10 : 11);
            EXPECT_EQ(RoleController::Instance()->targetNpcNo, 10006);  // the gate
            EXPECT_EQ(world.mgr().GetOpenUI(ActivityEntryUIPanel::kPanelName), nullptr);
        } else {
            EXPECT_EQ(WordTip(), "活动未开启");
            EXPECT_EQ(SceneData::Instance().worldMapTaskNpcCityNo, 0);
            // Needed only after a refusal, which leaves the panel open; an accepted tap has closed
            // it already.
            Close();
        }
        // Clears any panel still open so that the next case starts from the bare city.
        world.mgr().CloseAllUI();
        world.Step();
    }
    // "Npc" sends the role to one of the nine cities.
    const int32_t cities[] = {1, 5, 12, 13, 14, 15, 16, 17, 18};
    // Any of the nine cities is accepted on each round. Twenty rounds look for a number outside
    // the list; they do not require that every city turns up.
    for (int k = 0; k < 20; ++k) {
        ASSERT_NE(Open(), nullptr);
        TapTile("LiLian", "5-6-Npc");
        const int32_t city = SceneData::Instance().worldMapTaskNpcCityNo;
        EXPECT_NE(std::find(std::begin(cities), std::end(cities), city), std::end(cities)) << city;
        world.mgr().CloseAllUI();
        world.Step();
    }
}

}  // namespace
}  // namespace game::citytest::activity_entry_test
