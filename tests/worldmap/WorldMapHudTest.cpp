// The world map's HUD as the map opens it, against a game server on 127.0.0.1 on the test clock:
// the double-reward count-down by the server clock against the period of Base "Condition255",
// the buttons through taps (escorting, below the map's level, below the mines' level, back to
// the city), the mine button's red point and the chat button's blink.
#include "core/DateTime.h"
#include "model/HeroData.h"
#include "model/RedDotData.h"
#include "net/records/HeroRecords.h"
#include "platform/widgets/UIButton.h"
#include "protocol/social/ChatMsgReceiver.h"
#include "features/worldmap/WorldMapCiTanPanel.h"
#include "features/worldmap/WorldMapDataScreens.h"
#include "features/worldmap/WorldMapEnterAreaPanel.h"
#include "features/worldmap/WorldMapPanel.h"
#include "features/worldmap/WorldMapTimeDownPanel.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "model/MineRobData.h"
#include "net/records/MineRecords.h"
#include "peers/MineScripts.h"
#include "worldmap/MapPeer.h"

namespace game::worldmaptest::world_map_hud_test {
namespace {

// Ends with a slash, so the tests append an object's path below the panel directly, as in
// "Top/Time".
constexpr const char* kHud = "UI Root/Camera/WorldMapPanel/";

// A null object counts as inactive, so a missing object and a switched-off one read the same here.
bool Active(const engine::GameObject* go) { return go && go->activeSelf(); }

// Milliseconds since the moment GetDateTime(0) stands for. It moves only where a test sets or
// raises it; running frames leaves it alone.
int64_t gClockMs = 0;
int64_t TestClock() { return gClockMs; }

// Time has two sources here. The server clock stands still at gClockMs, while world.Advance moves
// game time, which drives timers and fades. A test that needs both to pass has to move both. Enter
// and Leave can be repeated within one test to see the panel start afresh.
class WorldMapHudTest : public WorldMapPeerTest {
protected:
    void SetUp() override {
        WorldMapPeerTest::SetUp();
        // Level, period and clock are in place before a test calls Enter, because the panel
        // decides at the entry whether to show the count-down or wait for it.
        SetLevel(35);
        SetPeriod("12:00-14:00:30");
        SetServerTime(10, 0, 0);
    }
    void TearDown() override {
        // The clock and the chat flags are static and outlive the fixture, so they are put back
        // before the base class takes the rest down.
        GlobalData::SetLocalClock(nullptr);
        ChatMsgReceiver::hasNew = ChatMsgReceiver::hasNewP = ChatMsgReceiver::hasNewGM = false;
        WorldMapPeerTest::TearDown();
    }
    static void SetLevel(int16_t level) {
        // Without a main hero record this does nothing, and the level stays as it was.
        if (auto info = HeroData::Instance().GetMainHeroInfoRe()) info->setHeroLevel(level);
    }
    static void SetPeriod(const std::string& period) {
        const BaseInfo* row = XmlFile::Instance().GetBaseInfo("Condition255");
        ASSERT_NE(row, nullptr);
        // Writes into the loaded table row itself, so the period stays until the next SetPeriod;
        // SetUp sets it again for each test. The new text takes effect at the next map entry.
        const_cast<BaseInfo*>(row)->Amount = period;
    }
    // The server clock reads this time of 2026-12-28.
    static void SetServerTime(int hour, int minute, int second) {
        const DateTime epoch = GlobalData::GetDateTime(0);
        // Taking the zero point from GetDateTime(0) makes a fixed offset in that conversion cancel
        // out, so the server clock reads the given hour. The difference is in ticks and is divided
        // down to milliseconds.
        gClockMs = (DateTime::FromParts(2026, 12, 28, hour, minute, second).Ticks() - epoch.Ticks()) /
                   DateTime::TicksPerMillisecond;
        GlobalData::SetLocalClock(&TestClock);
        // With no difference between server and client, the server time is the test clock's own
        // value.
        GlobalData::get_Instance().set_DetaTimeBetweenServeAndClient(0);
    }
    WorldMapPanel* Enter(uint8_t status = 0) {
        // The role is cached before the map opens, so its status already counts when the HUD comes
        // up. Status 4 is the one the escort checks use, 0 is a free role.
        WorldMapDataScreens::AddRoleCache(WorldMapData::Instance(), wm::Role(kOwnId, "Me", 30000001, 120.5f, 80, status));
        // An ASSERT cannot be used in a function that returns a value, so the callers check the
        // returned panel for null themselves.
        EXPECT_NE(EnterMap(), nullptr);
        world.Step();
        return WorldMapPanel::get_Instance();
    }
    bool TimeShown() const { return world.IsVisible(std::string(kHud) + "Top/Time"); }
    std::string TimeText() const { return world.LabelText(std::string(kHud) + "Top/Time"); }
    void Leave() {
        // Loading another scene is what ends the map. After the two steps the tests expect the
        // panel instance gone and its timer stopped.
        engine::SceneManager::LoadScene("Loading");
        world.Step();
        world.Step();
    }
};

TEST_F(WorldMapHudTest, TheCountDownFollowsTheDoubleRewardPeriodByTheServerClock) {
    struct Case {
        const char* name;
        int h, m, s;
        bool shownAtOnce;
        const char* textAtOnce;
        float wait;  // game seconds waited after the entry
        bool shownAfter;
        const char* textAfter;
    };
    // The period is 12:00:00 to 14:00:30, both ends included. From 11:59:00 the start is 60 s
    // away, and the text then shows the whole 2 h 30 s. At 13:00:00 there are 1 h 30 s left, and
    // at 14:00:30 exactly the zero is still shown.
    const Case cases[] = {
        {"before: it appears at the start with the whole length", 11, 59, 0, false, "", 60.2f, true, "02:00:30"},
        {"inside: the time left", 13, 0, 0, true, "01:00:30", 0.0f, true, "01:00:30"},
        {"after: never", 14, 1, 0, false, "", 70.0f, false, ""},
        {"at its end: 00:00:00, hidden a second later", 14, 0, 30, true, "00:00:00", 1.2f, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetServerTime(c.h, c.m, c.s);
        WorldMapPanel* hud = Enter();
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(TimeShown(), c.shownAtOnce);
        if (c.shownAtOnce) { EXPECT_EQ(TimeText(), c.textAtOnce); }
        if (c.wait > 0) {
            engine::Time::set_timeScale(10.0f);  // the connection's own clock stays calm
            // For a wait of 60.2 s this advances 6.02 s at ten times the speed. The server clock
            // does not move meanwhile, so what changes on the HUD comes from the panel's timer.
            world.Advance(c.wait / 10.0f);
            engine::Time::set_timeScale(1.0f);
        }
        EXPECT_EQ(TimeShown(), c.shownAfter);
        // The panel's own flag has to agree with what is visible on the screen.
        EXPECT_EQ(hud->GetEscortTimeShow(), c.shownAfter);
        if (c.shownAfter) { EXPECT_EQ(TimeText(), c.textAfter); }
        // The next case needs a fresh entry, since the period is judged against the clock when the
        // map opens.
        Leave();
    }
}

TEST_F(WorldMapHudTest, LeavingBeforeThePeriodDropsItsTimerAndAPeriodThatIsNoneIsLogged) {
    SetServerTime(11, 0, 0);
    ASSERT_NE(Enter(), nullptr);
    // An hour before the period nothing is shown yet, but the timer already runs to wait for the
    // start.
    EXPECT_TRUE(TimerManager::Instance()->IsRunning(WorldMapPanel::kTimer));
    Leave();
    EXPECT_EQ(WorldMapPanel::get_Instance(), nullptr);
    // The timer is held by TimerManager and not by the panel, so leaving has to stop it
    // explicitly; otherwise it would fire for a panel that is gone.
    EXPECT_FALSE(TimerManager::Instance()->IsRunning(WorldMapPanel::kTimer));

    // One text has no end, one has a start without minutes, and one has a start that is no number.
    // Each must leave the count-down hidden and the timer stopped.
    for (const char* period : {"12:00", "12-14:00", "noon-14:00"}) {
        SCOPED_TRACE(period);
        SetPeriod(period);
        // A new capture for each period, so a line logged for the previous one cannot satisfy the
        // check.
        testsupport::LogCapture log;
        ASSERT_NE(Enter(), nullptr);
        EXPECT_FALSE(TimeShown());
        EXPECT_FALSE(TimerManager::Instance()->IsRunning(WorldMapPanel::kTimer));
        EXPECT_TRUE(log.Contains("Condition255"));
        Leave();
    }
}

TEST_F(WorldMapHudTest, TheButtonsRefuseWhatTheRoleMayNotDoAndGoBackToTheCity) {
    const std::string hud = kHud;
    // Escorting: pause and back refused with their tips, nothing sent; look and refresh work.
    ASSERT_NE(Enter(4), nullptr);
    // City 7 is a marker: the refused pause must leave it, and the same button sets it to 0 once
    // the role is free.
    SceneData::Instance().scTargetCityNo = 7;
    ASSERT_TRUE(world.Tap(hud + "BottomLeft/Pause"));
    EXPECT_EQ(world.LabelText(kWordTip), XmlFile::Instance().GetText("worldmap_escort_tip_1"));
    EXPECT_EQ(SceneData::Instance().scTargetCityNo, 7);
    ASSERT_TRUE(world.Tap(hud + "TopRight/Back"));
    EXPECT_EQ(world.LabelText(kWordTip), XmlFile::Instance().GetText("worldmap_escort_tip_2"));
    // Counted before the tap, because requests of this kind may already have gone out; only one
    // more is waited for.
    const size_t around = Count(0xAC15);
    ASSERT_TRUE(world.Tap(hud + "TopLeft/Refresh"));
    ASSERT_TRUE(Sent(0xAC15, around + 1));
    ASSERT_TRUE(world.Tap(hud + "BottomLeft/LookSelf"));
    // Nothing arriving can only be judged after the peer has caught up, so Sync comes before the
    // count of zero.
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Count(0xAB04), 0u);

    // Free: the pause forgets the targets; back asks for the city (scene 0).
    WorldMapData::Instance().GetRoleCache(kOwnId)->setStatus(0);
    ASSERT_TRUE(world.Tap(hud + "BottomLeft/Pause"));
    EXPECT_EQ(SceneData::Instance().scTargetCityNo, 0);

    // Below the map's level: only the level's tip.
    SetLevel(9);
    for (const char* button : {"BottomLeft/Pause", "TopRight/Back", "TopLeft/RoleList", "TopLeft/Mine"}) {
        SCOPED_TRACE(button);
        // The tip of the previous button is closed first. Left open, its equal text would pass the
        // check for a button that showed nothing.
        UIMgr::Instance()->CloseUI("SystemInfoWordTipsPanel");
        world.Step();
        ASSERT_TRUE(world.Tap(hud + button));
        EXPECT_EQ(world.LabelText(kWordTip), XmlFile::Instance().GetText("canot_operate"));
    }
    // Between the map's level and the mines' level: the mines' opening level.
    SetLevel(20);
    ASSERT_TRUE(world.Tap(hud + "TopLeft/Mine"));
    // The opening level comes from the table, and the next check makes sure that 20 really lies
    // below it, without which the refusal would prove nothing.
    const int32_t mines = XmlFile::Instance().GetFunctionOpenLv(23);
    EXPECT_GT(mines, 20);
    EXPECT_EQ(world.LabelText(kWordTip), XmlFile::Instance().GetText("FunctionOpen_Prompt", {std::to_string(mines)}));
    EXPECT_EQ(UIMgr::Instance()->GetOpenUI("MineCheckPanel"), nullptr);
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Count(0xAB04), 0u);

    // Level 20 is enough for going back, though not for the mines. This is the first 0xAB04 of the
    // test, as the refused taps before it sent none.
    ASSERT_TRUE(world.Tap(hud + "TopRight/Back"));
    ASSERT_TRUE(Sent(0xAB04, 1));
    // After the client head come the scene number 0, which is the city, as 32 bits, and one zero
    // byte.
    EXPECT_EQ(Payloads(0xAB04)[0], Cat({ClientHead(kOwnId, 0xAB04), Wire().i32(0).u8(0).b}));
}

TEST_F(WorldMapHudTest, TheMineRedPointFollowsDotsTwentyThreeAndTwentyFour) {
    ASSERT_NE(Enter(), nullptr);
    const std::string prompt = std::string(kHud) + "TopLeft/Mine/Prompt";
    RedDotData& dots = RedDotData::Instance();
    struct Step {
        uint8_t type, status;
        bool shown;
    };
    // The order matters. Dot 22 is raised while 24 is still on, so the point stays; when 24 goes
    // off with 22 still on the point must vanish, which shows that 22 does not count.
    for (const Step& s : {Step{23, 1, true}, Step{23, 0, false}, Step{24, 1, true}, Step{22, 1, true}, Step{24, 0, false}}) {
        dots.UpdateByLocalDataAndFireNotiftyEvent(s.type, s.status);
        EXPECT_EQ(Active(world.FindAny(prompt)), s.shown) << static_cast<int>(s.type) << "=" << static_cast<int>(s.status);
    }
    // RedDotData is a singleton, so the dot still raised is lowered for the tests that follow.
    dots.UpdateByLocalDataAndFireNotiftyEvent(22, 0);
}

TEST_F(WorldMapHudTest, TheChatButtonBlinksOnceForUnreadChatAndStopsOnMessageDown) {
    WorldMapPanel* hud = Enter();
    ASSERT_NE(hud, nullptr);
    auto* button = world.FindAny(std::string(kHud) + "Left/Message")->GetComponent<widgets::UIButton>();
    ASSERT_NE(button, nullptr);
    const std::string point = std::string(kHud) + "Left/Message/Point";
    ChatMsgReceiver::hasNew = true;
    hud->ShowChat();
    hud->ShowChat();  // one blink, not two
    EXPECT_EQ(button->normalSprite(), "message_up");
    // The sprite starts up, is down at 0.75 s and up again at 1.45 s, so one full blink is seen.
    // The point stays off for this kind of unread chat.
    world.Advance(0.75f);
    EXPECT_EQ(button->normalSprite(), "message_down");
    world.Advance(0.7f);
    EXPECT_EQ(button->normalSprite(), "message_up");
    EXPECT_FALSE(Active(world.FindAny(point)));

    ChatMsgReceiver::hasNew = false;
    ChatMsgReceiver::hasNewP = true;
    // With hasNewP alone the point lights and the blinking has to end. The sprite goes down at
    // once and is still down 1.5 s later, longer than the full blink measured above.
    hud->ShowChat();
    EXPECT_EQ(button->normalSprite(), "message_down");
    EXPECT_TRUE(Active(world.FindAny(point)));
    world.Advance(1.5f);
    EXPECT_EQ(button->normalSprite(), "message_down");

    hud->CloseChatRemind();
    EXPECT_FALSE(Active(world.FindAny(point)));
}

// ---- the small panels --------------------------------------------------------------------------

class WorldMapSmallPanelsTest : public WorldMapHudTest {
protected:
    void TearDown() override {
        // Both values are static and outlive the panel. A start time left over would make the next
        // map entry open the count-down again.
        WorldMapTimeDownPanel::TimeDownStartTime = 0;
        WorldMapTimeDownPanel::TargetNpcNo = 0;
        WorldMapHudTest::TearDown();
    }
    // The stay reports of NPC 4 at the peer, by type, once every one the client sent arrived
    // (waited for in wall time, no frames run meanwhile).
    std::vector<uint8_t> StayTypes() {
        // The trace counts what the client has sent, and the peer is awaited until it holds as
        // many, so a report still on its way is not missed. With nothing sent there is nothing to
        // wait for.
        const size_t sent = trace.Count("sent 0xAC13");
        if (sent > 0) { EXPECT_TRUE(peer.WaitFor(sent, 5s, 0xAC13)); }
        std::vector<uint8_t> types;
        for (const Bytes& p : Payloads(0xAC13)) {
            EXPECT_EQ(Bytes(p.end() - 4, p.end()), (Bytes{0, 0, 0, 4}));
            // A report ends with its type in one byte and the NPC number in four, high byte first.
            // Type 1 is a start, 2 a cancel and 3 a finished count-down.
            types.push_back(p[p.size() - 5]);
        }
        return types;
    }
    std::string TimeLabel() const { return world.LabelText("UI Root/Camera/WorldMapTimeDownPanel/Info/TimeLabel"); }
    bool Open(const char* panel) const { return UIMgr::Instance()->GetOpenUI(panel) != nullptr; }
    int64_t Now() const { return GlobalData::get_Instance().GetSystemTime(); }
};

TEST_F(WorldMapSmallPanelsTest, TheCountDownReportsItsStartItsEndAndItsCancelAndResumesByWholeSeconds) {
    ASSERT_NE(Enter(), nullptr);
    // Set before the panel opens, which takes its length from this NPC's row. It is set just once
    // in this test, so the later openings rely on it surviving an end and a cancel.
    WorldMapTimeDownPanel::TargetNpcNo = 4;  // MapCityNPC 4 counts 10 s
    ASSERT_NE(UIMgr::Instance()->OpenUI("WorldMapTimeDownPanel"), nullptr);
    world.Step();
    EXPECT_EQ(TimeLabel(), "00:10");
    EXPECT_EQ(StayTypes(), (std::vector<uint8_t>{1}));
    world.Advance(10.05f);
    // The label reaches zero at 10 s, but the end is reported a second later, so the reports still
    // hold the start alone.
    EXPECT_EQ(TimeLabel(), "00:00");
    EXPECT_EQ(StayTypes(), (std::vector<uint8_t>{1}));
    world.Advance(1.0f);
    EXPECT_EQ(StayTypes(), (std::vector<uint8_t>{1, 3}));
    // A start time of 0 means that no count-down is running; the next opening then counts as a new
    // start.
    EXPECT_EQ(WorldMapTimeDownPanel::TimeDownStartTime, 0);
    world.Step();
    EXPECT_FALSE(Open("WorldMapTimeDownPanel"));

    // Resumed 4.7 s after its start: 4 whole seconds gone, no new start report.
    struct Resume {
        int64_t agoMs;
        const char* label;
    };
    // After 4700 ms, 4 whole seconds are gone and 10 - 4 = 6 are left. After 20000 ms more than
    // the 10 s have passed, and the label stops at zero instead of going below.
    for (const Resume& r : {Resume{4700, "00:06"}, Resume{20000, "00:00"}}) {
        SCOPED_TRACE(r.label);
        WorldMapTimeDownPanel::TimeDownStartTime = Now() - r.agoMs;
        const size_t before = StayTypes().size();
        ASSERT_NE(UIMgr::Instance()->OpenUI("WorldMapTimeDownPanel"), nullptr);
        world.Step();
        EXPECT_EQ(TimeLabel(), r.label);
        EXPECT_EQ(StayTypes().size(), before);
        // The overdue count-down still takes its one second at zero before it reports type 3. The
        // other is closed by hand and reports type 2.
        if (r.agoMs == 20000) {
            world.Advance(1.05f);
            EXPECT_EQ(StayTypes().back(), 3) << "done a second later";
        } else {
            ASSERT_TRUE(world.Tap("UI Root/Camera/WorldMapTimeDownPanel/BtnClose"));
            EXPECT_EQ(StayTypes().back(), 2);
            EXPECT_EQ(WorldMapTimeDownPanel::TimeDownStartTime, 0);
        }
        world.Step();
        EXPECT_FALSE(Open("WorldMapTimeDownPanel"));
    }
    // A later opening starts anew.
    ASSERT_NE(UIMgr::Instance()->OpenUI("WorldMapTimeDownPanel"), nullptr);
    world.Step();
    // The cancel or end before this cleared the start time, so this opening reports a start and
    // counts the full 10 s.
    EXPECT_EQ(StayTypes().back(), 1);
    EXPECT_EQ(TimeLabel(), "00:10");

    // The map entered while a count-down runs opens it again.
    Leave();
    // Started 2 s ago, so 10 - 2 = 8 are left. It is set after leaving, so that the entry itself
    // has to find it and open the panel.
    WorldMapTimeDownPanel::TimeDownStartTime = Now() - 2000;
    ASSERT_NE(Enter(), nullptr);
    EXPECT_TRUE(Open("WorldMapTimeDownPanel"));
    EXPECT_EQ(TimeLabel(), "00:08");
}

TEST_F(WorldMapSmallPanelsTest, ACountDownWithoutItsTargetOrItsRowSaysSo) {
    ASSERT_NE(Enter(), nullptr);
    WorldMapTimeDownPanel::TargetNpcNo = 0;
    testsupport::LogCapture log;
    ASSERT_NE(UIMgr::Instance()->OpenUI("WorldMapTimeDownPanel"), nullptr);
    world.Step();
    EXPECT_TRUE(log.Contains("未设置TargetNpcNo"));
    // Without a target the label stays empty, unlike the 00:00 of a target whose row is missing,
    // and the test closes the panel itself.
    EXPECT_EQ(TimeLabel(), "");
    UIMgr::Instance()->CloseUI("WorldMapTimeDownPanel");
    world.Step();

    WorldMapTimeDownPanel::TargetNpcNo = 777;  // no row: 00:00, done a second later
    ASSERT_NE(UIMgr::Instance()->OpenUI("WorldMapTimeDownPanel"), nullptr);
    world.Step();
    EXPECT_EQ(TimeLabel(), "00:00");
    EXPECT_TRUE(log.Contains("no MapCityNPC row 777"));
    world.Advance(1.05f);
    EXPECT_FALSE(Open("WorldMapTimeDownPanel"));
}

TEST_F(WorldMapSmallPanelsTest, TheScoutingBarFillsInThreeSecondsAndReportsOnce) {
    ASSERT_NE(Enter(), nullptr);
    const std::string root = "UI Root/Camera/WorldMapCiTanPanel/Offset/";
    struct Case {
        int32_t no;
        bool visit;
    };
    // Counted as the client sends (no frames run while waiting for the peer).
    auto sent = [&] { return trace.Count("sent 0xAC12"); };
    // Number 7 shows the visiting label and 10001 the scouting one; exactly one of the two may be
    // on.
    for (const Case& c : {Case{7, true}, Case{10001, false}}) {
        SCOPED_TRACE(c.no);
        const size_t before = sent();
        ASSERT_NE(UIMgr::Instance()->OpenUI(WorldMapCiTanPanel::kPanelName), nullptr);
        WorldMapCiTanPanel::SetTargetNo(c.no);
        EXPECT_EQ(Active(world.FindAny(root + "BaiFangLabel")), c.visit);
        EXPECT_EQ(Active(world.FindAny(root + "CiTanLabel")), !c.visit);
        // Half of the three seconds fills half the bar. The tolerance of 0.05 allows about 0.15 s
        // of frame rounding.
        world.Advance(1.5f);
        auto* bar = world.FindAny(root + "Foreground")->GetComponent<widgets::UISprite>();
        EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.05f);
        world.Advance(1.2f);
        EXPECT_EQ(sent(), before) << "not full at 2.7 s";
        // 1.5 + 1.2 + 0.45 = 3.15 s, just past full, while the check before it stood at 2.7 s. The
        // report and its tip must come in between.
        world.Advance(0.45f);
        EXPECT_EQ(sent(), before + 1);
        EXPECT_EQ(world.LabelText(kWordTip), XmlFile::Instance().GetText("worldmap_citan_over"));
        world.Step();
        EXPECT_FALSE(Open(WorldMapCiTanPanel::kPanelName));
        world.Advance(1.0f);
        EXPECT_EQ(sent(), before + 1) << "once";
    }
    ASSERT_TRUE(Sent(0xAC12, 2));
    const auto reach = Payloads(0xAC12);
    // The target number is followed by a byte of 1, the same for a visit and for scouting.
    EXPECT_EQ(reach[0], Cat({ClientHead(kOwnId, 0xAC12), Wire().i32(7).u8(1).b}));
    EXPECT_EQ(reach[1], Cat({ClientHead(kOwnId, 0xAC12), Wire().i32(10001).u8(1).b}));
}

TEST_F(WorldMapSmallPanelsTest, TheAreaBannerFadesInStaysFadesOutAndCloses) {
    ASSERT_NE(Enter(), nullptr);
    engine::Transform* panel = UIMgr::Instance()->OpenUI(WorldMapEnterAreaPanel::kPanelName);
    ASSERT_NE(panel, nullptr);
    panel->gameObject()->GetComponent<WorldMapEnterAreaPanel>()->Init(2);
    const std::string label = "UI Root/Camera/WorldMapEnterAreaPanel/Top/Label";
    EXPECT_EQ(world.LabelText(label), XmlFile::Instance().GetText("worldmap_area_2"));
    // Looks the label up anew at each call, so it may be used only while the banner is open.
    auto alpha = [&] { return world.FindAny(label)->GetComponent<widgets::UILabel>()->color().a; };
    EXPECT_NEAR(alpha(), 0.0f, 0.01f);
    // The checks stand at 0.42 s, 1.32 s, 1.62 s and 1.82 s after the opening: fully shown, still
    // shown, more than half faded, and closed.
    world.Advance(0.42f);
    EXPECT_NEAR(alpha(), 1.0f, 0.01f);
    world.Advance(0.9f);
    EXPECT_NEAR(alpha(), 1.0f, 0.01f) << "until 1.4 s";
    world.Advance(0.3f);
    EXPECT_LT(alpha(), 0.5f) << "fading out";
    world.Advance(0.2f);
    world.Step();
    EXPECT_FALSE(Open(WorldMapEnterAreaPanel::kPanelName));
}

// ---- mines on the map --------------------------------------------------------------------------

namespace mn = peers::mine;

class WorldMapMinesTest : public WorldMapHudTest {
protected:
    void TearDown() override {
        // Both lists live in a singleton, so mines left in them would be moved or shown in a later
        // test.
        MineRobData::Instance().selfMineList.clear();
        MineRobData::Instance().rewardMineList.clear();
        WorldMapHudTest::TearDown();
    }
    std::string Label(int32_t place) const {
        return world.LabelText(std::string("WorldMapMain/MapCity/Mine/") + std::to_string(place) + "/Panel/NameBg/Name");
    }
    engine::Transform* Model(int32_t place) const {
        // Gives null for a place that is not in the scene; the callers use the result directly, so
        // they ask only for places the map has.
        engine::GameObject* go = world.FindAny("WorldMapMain/MapCity/Mine/" + std::to_string(place) + "/Model");
        return go ? go->transform() : nullptr;
    }
    int64_t Now() const { return GlobalData::get_Instance().GetSystemTime(); }
    void Tick() {
        // One second of game time lets the mine timer fire. The server clock stays put, so a test
        // that wants a mine to run out raises gClockMs first.
        world.Advance(1.0f);
        world.Step();
    }
};

TEST_F(WorldMapMinesTest, MapMinesStandWithTheirCountsAndLeaveAtTheFirstTickAfterTheirEnd) {
    // No list: no query, no timer.
    ASSERT_NE(Enter(), nullptr);
    EXPECT_FALSE(TimerManager::Instance()->IsRunning(WorldMapMain::kMineTimer));
    // An unused place may be switched off or merely have an empty name; both are accepted.
    EXPECT_FALSE(Active(world.FindAny("WorldMapMain/MapCity/Mine/205")) && Label(205) != "");

    const int64_t now = Now();
    // Mine 1 stands at place 205 with 2 participants and was created 59 minutes ago; mine 2 stands
    // at 206 with none. The 5 and 3 in their labels come from rows 1 and 2.
    Push(0xB204, mn::OnMap({mn::MapMine(1, 205, 1, now - 59 * 60000, 2), mn::MapMine(2, 206, 2, now, 0)}));
    ASSERT_TRUE(Sent(0xB201, 1));
    world.Step();
    EXPECT_EQ(Label(205), "2/5");
    EXPECT_EQ(Label(206), "0/3");
    ASSERT_EQ(Model(205)->childCount(), 1);
    EXPECT_EQ(Model(205)->GetChild(0)->gameObject()->name(), "mine_copper(Clone)");
    EXPECT_TRUE(TimerManager::Instance()->IsRunning(WorldMapMain::kMineTimer));

    // Mine 1 lasts 60 minutes: still there when its end is now, gone at the first tick after.
    WorldMapData::Instance().GetMineCache(1)->mineInfo->existTime = 60;
    gClockMs += 60000;  // its end is now
    // Created 59 minutes ago and lasting 60, mine 1 ends exactly now after the clock moved one
    // minute. The end itself still belongs to the mine; one millisecond more removes it.
    Tick();
    EXPECT_NE(WorldMapData::Instance().GetMineCache(1), nullptr);
    EXPECT_TRUE(Active(world.FindAny("WorldMapMain/MapCity/Mine/205")));
    gClockMs += 1;
    Tick();
    EXPECT_EQ(WorldMapData::Instance().GetMineCache(1), nullptr);
    EXPECT_FALSE(Active(world.FindAny("WorldMapMain/MapCity/Mine/205")));
    // The model has to go along with the cache entry, since place 205 is used again below.
    EXPECT_EQ(Model(205)->childCount(), 0);
    EXPECT_NE(WorldMapData::Instance().GetMineCache(2), nullptr);

    // A refresh of a known mine changes its label only; of a new one shows its place and model.
    Push(0xB220, mn::OnMap({mn::MapMine(2, 206, 2, now, 3), mn::MapMine(9, 205, 2, now, 1)}));
    ASSERT_TRUE(Sync());
    world.Step();
    EXPECT_EQ(Label(206), "3/3");
    // Still one model: the refresh found mine 2 already standing and must not add a second one.
    EXPECT_EQ(Model(206)->childCount(), 1);
    EXPECT_EQ(Label(205), "1/3");
    EXPECT_TRUE(Active(world.FindAny("WorldMapMain/MapCity/Mine/205")));
    ASSERT_EQ(Model(205)->childCount(), 1);
    // Mine 9 takes over the place mine 1 left. As a mine of row 2 it shows gold, with nothing left
    // of the copper model.
    EXPECT_EQ(Model(205)->GetChild(0)->gameObject()->name(), "mine_gold(Clone)");

    // Shown twice: one model.
    WorldMapMain::Instance()->ShowMine(WorldMapData::Instance().GetMineCache(9));
    world.Step();
    EXPECT_EQ(Model(205)->childCount(), 1);

    // A second list keeps one timer.
    Push(0xB204, mn::OnMap({mn::MapMine(2, 206, 2, now, 3)}));
    ASSERT_TRUE(Sent(0xB201, 2));
    EXPECT_TRUE(TimerManager::Instance()->IsRunning(WorldMapMain::kMineTimer));
}

TEST_F(WorldMapMinesTest, FinishedOwnOccupationsMoveToTheRewardsInOneTick) {
    // A mine in the cache before the entry gets the mine timer running; without a list there would
    // be no tick to move anything.
    WorldMapData::Instance().SaveMineCacheList({mn::MapMine(2, 206, 2, Now(), 0)});
    ASSERT_NE(Enter(), nullptr);
    const int64_t now = Now();
    MineRobData& rob = MineRobData::Instance();
    auto odd = std::make_shared<MineInfoRe>();  // no occupation record: passed over, logged
    odd->setMineId(40);
    // Mines 10 and 11 ended 5 ms and 1 ms ago, and 12 has a minute to go. The record without an
    // occupation sits between the two finished ones, so the walk has to pass it and still reach
    // 11.
    rob.selfMineList = {mn::Held(10, 1, 1, kOwnId, "Me", now - 7200000, now - 5), odd,
                        mn::Held(11, 1, 1, kOwnId, "Me", now - 7200000, now - 1),
                        mn::Held(12, 1, 1, kOwnId, "Me", now - 60000, now + 60000)};
    rob.rewardMineList.clear();
    testsupport::LogCapture log;
    Tick();
    std::vector<int32_t> own, rewards;
    for (const auto& m : rob.selfMineList) own.push_back(m->getMineId());
    for (const auto& m : rob.rewardMineList) rewards.push_back(m->getMineId());
    // What stays and what moves both keep their order, and a single tick moves both finished
    // mines.
    EXPECT_EQ(own, (std::vector<int32_t>{40, 12}));
    EXPECT_EQ(rewards, (std::vector<int32_t>{10, 11}));
    EXPECT_TRUE(log.Contains("without its occupation"));
}

// The end is computed in 64 bits: a 40000-minute mine (2.4e9 ms) does not wrap into the past.
TEST_F(WorldMapMinesTest, ALongMineDoesNotWrapIntoThePast) {
    WorldMapData::Instance().SaveMineCacheList({mn::MapMine(3, 206, 1, Now() - 1000, 0)});
    // 40000 * 60000 = 2,400,000,000 is above the 32-bit limit of 2,147,483,647. Wrapped, it would
    // be -1,894,967,296 ms, an end about 22 days ago, and the first tick would remove the mine.
    WorldMapData::Instance().GetMineCache(3)->mineInfo->existTime = 40000;
    ASSERT_NE(Enter(), nullptr);
    Tick();
    Tick();
    EXPECT_NE(WorldMapData::Instance().GetMineCache(3), nullptr);
}

}  // namespace
}  // namespace game::worldmaptest::world_map_hud_test
