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
#include "features/worldmap/WorldMapPanel.h"
#include "worldmap/MapPeer.h"

namespace game::worldmaptest {
namespace {

constexpr const char* kHud = "UI Root/Camera/WorldMapPanel/";

bool Active(const engine::GameObject* go) { return go && go->activeSelf(); }

int64_t gClockMs = 0;
int64_t TestClock() { return gClockMs; }

class WorldMapHudTest : public WorldMapPeerTest {
protected:
    void SetUp() override {
        WorldMapPeerTest::SetUp();
        SetLevel(35);
        SetPeriod("12:00-14:00:30");
        SetServerTime(10, 0, 0);
    }
    void TearDown() override {
        GlobalData::SetLocalClock(nullptr);
        ChatMsgReceiver::hasNew = ChatMsgReceiver::hasNewP = ChatMsgReceiver::hasNewGM = false;
        WorldMapPeerTest::TearDown();
    }
    static void SetLevel(int16_t level) {
        if (auto info = HeroData::Instance().GetMainHeroInfoRe()) info->setHeroLevel(level);
    }
    static void SetPeriod(const std::string& period) {
        const BaseInfo* row = XmlFile::Instance().GetBaseInfo("Condition255");
        ASSERT_NE(row, nullptr);
        const_cast<BaseInfo*>(row)->Amount = period;
    }
    // The server clock reads this time of 2026-12-28.
    static void SetServerTime(int hour, int minute, int second) {
        const DateTime epoch = GlobalData::GetDateTime(0);
        gClockMs = (DateTime::FromParts(2026, 12, 28, hour, minute, second).Ticks() - epoch.Ticks()) /
                   DateTime::TicksPerMillisecond;
        GlobalData::SetLocalClock(&TestClock);
        GlobalData::get_Instance().set_DetaTimeBetweenServeAndClient(0);
    }
    WorldMapPanel* Enter(uint8_t status = 0) {
        WorldMapData::Instance().AddRoleCache(wm::Role(kOwnId, "Me", 30000001, 120.5f, 80, status));
        EXPECT_NE(EnterMap(), nullptr);
        world.Step();
        return WorldMapPanel::get_Instance();
    }
    bool TimeShown() const { return world.IsVisible(std::string(kHud) + "Top/Time"); }
    std::string TimeText() const { return world.LabelText(std::string(kHud) + "Top/Time"); }
    void Leave() {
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
            world.Advance(c.wait / 10.0f);
            engine::Time::set_timeScale(1.0f);
        }
        EXPECT_EQ(TimeShown(), c.shownAfter);
        EXPECT_EQ(hud->GetEscortTimeShow(), c.shownAfter);
        if (c.shownAfter) { EXPECT_EQ(TimeText(), c.textAfter); }
        Leave();
    }
}

TEST_F(WorldMapHudTest, LeavingBeforeThePeriodDropsItsTimerAndAPeriodThatIsNoneIsLogged) {
    SetServerTime(11, 0, 0);
    ASSERT_NE(Enter(), nullptr);
    EXPECT_TRUE(TimerManager::Instance()->IsRunning(WorldMapPanel::kTimer));
    Leave();
    EXPECT_EQ(WorldMapPanel::get_Instance(), nullptr);
    EXPECT_FALSE(TimerManager::Instance()->IsRunning(WorldMapPanel::kTimer));

    for (const char* period : {"12:00", "12-14:00", "noon-14:00"}) {
        SCOPED_TRACE(period);
        SetPeriod(period);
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
    SceneData::Instance().scTargetCityNo = 7;
    ASSERT_TRUE(world.Tap(hud + "BottomLeft/Pause"));
    EXPECT_EQ(world.LabelText(kWordTip), XmlFile::Instance().GetText("worldmap_escort_tip_1"));
    EXPECT_EQ(SceneData::Instance().scTargetCityNo, 7);
    ASSERT_TRUE(world.Tap(hud + "TopRight/Back"));
    EXPECT_EQ(world.LabelText(kWordTip), XmlFile::Instance().GetText("worldmap_escort_tip_2"));
    const size_t around = Count(0xAC15);
    ASSERT_TRUE(world.Tap(hud + "TopLeft/Refresh"));
    ASSERT_TRUE(Sent(0xAC15, around + 1));
    ASSERT_TRUE(world.Tap(hud + "BottomLeft/LookSelf"));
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
        UIMgr::Instance()->CloseUI("SystemInfoWordTipsPanel");
        world.Step();
        ASSERT_TRUE(world.Tap(hud + button));
        EXPECT_EQ(world.LabelText(kWordTip), XmlFile::Instance().GetText("canot_operate"));
    }
    // Between the map's level and the mines' level: the mines' opening level.
    SetLevel(20);
    ASSERT_TRUE(world.Tap(hud + "TopLeft/Mine"));
    const int32_t mines = XmlFile::Instance().GetFunctionOpenLv(23);
    EXPECT_GT(mines, 20);
    EXPECT_EQ(world.LabelText(kWordTip), XmlFile::Instance().GetText("FunctionOpen_Prompt", {std::to_string(mines)}));
    EXPECT_EQ(UIMgr::Instance()->GetOpenUI("MineCheckPanel"), nullptr);
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Count(0xAB04), 0u);

    ASSERT_TRUE(world.Tap(hud + "TopRight/Back"));
    ASSERT_TRUE(Sent(0xAB04, 1));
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
    for (const Step& s : {Step{23, 1, true}, Step{23, 0, false}, Step{24, 1, true}, Step{22, 1, true}, Step{24, 0, false}}) {
        dots.UpdateByLocalDataAndFireNotiftyEvent(s.type, s.status);
        EXPECT_EQ(Active(world.FindAny(prompt)), s.shown) << static_cast<int>(s.type) << "=" << static_cast<int>(s.status);
    }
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
    world.Advance(0.75f);
    EXPECT_EQ(button->normalSprite(), "message_down");
    world.Advance(0.7f);
    EXPECT_EQ(button->normalSprite(), "message_up");
    EXPECT_FALSE(Active(world.FindAny(point)));

    ChatMsgReceiver::hasNew = false;
    ChatMsgReceiver::hasNewP = true;
    hud->ShowChat();
    EXPECT_EQ(button->normalSprite(), "message_down");
    EXPECT_TRUE(Active(world.FindAny(point)));
    world.Advance(1.5f);
    EXPECT_EQ(button->normalSprite(), "message_down");

    hud->CloseChatRemind();
    EXPECT_FALSE(Active(world.FindAny(point)));
}

}  // namespace
}  // namespace game::worldmaptest
