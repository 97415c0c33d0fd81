// The network wait indicator as requests meet it: opened before sending, closed by the reply,
// shown only after its delay, giving up on its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "uibase/NetDelayMgr.h"
#include "platform/engine/Time.h"
#include "support/PanelWorld.h"
#include "support/UIWorld.h"
#include "uibase/ReconnectingPanel.h"
#include "uibase/UIMgr.h"

namespace net_delay_mgr_test {

namespace {

using game::NetDelayMgr;
using game::ReconnectingPanel;

// Loading lies below the panel in the hierarchy, so the panel can be open while its indicator is
// still hidden.
constexpr const char* kIndicator = "UI Root/Camera/ReconnectingPanel/Loading";

class NetDelayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::World::Options options;
        options.frameTime = 0.125f;  // exact in binary: sums of frames hit the panel's times exactly
        world = std::make_unique<game::testing::PanelWorld>(options);
        // The three hooks are static and capture this fixture, so TearDown has to clear them
        // before the fixture is gone.
        ReconnectingPanel::reportGameSocketError = [this](std::string_view m) {
            reports.push_back("game: " + std::string(m));
        };
        ReconnectingPanel::reportFightSocketError = [this](std::string_view m) {
            reports.push_back("fight: " + std::string(m));
        };
        ReconnectingPanel::isPvpBattleRunning = [this] { return pvp; };
    }
    void TearDown() override {
        ReconnectingPanel::reportGameSocketError = nullptr;
        ReconnectingPanel::reportFightSocketError = nullptr;
        ReconnectingPanel::isPvpBattleRunning = nullptr;
        world.reset();
    }

    game::UIMgr& mgr() { return world->mgr(); }
    bool Open() { return mgr().GetOpenUI("ReconnectingPanel") != nullptr; }
    bool IndicatorShown() {
        // The lookup gives null when the panel does not exist, which counts as not shown.
        engine::GameObject* go = world->FindAny(kIndicator);
        return go && go->activeInHierarchy();
    }

    std::unique_ptr<game::testing::PanelWorld> world;
    std::vector<std::string> reports;
    bool pvp = false;
};

TEST_F(NetDelayTest, TheFirstReplyClosesThePanelForEveryPendingRequest) {
    NetDelayMgr::Instance().OpenLoadingUI();  // request 1
    NetDelayMgr::Instance().OpenLoadingUI();  // request 2
    EXPECT_EQ(mgr().GetAllOpenedUICount(), 1);
    NetDelayMgr::Instance().CloseLoadingUI();  // reply 1
    EXPECT_FALSE(Open());                      // hidden while request 2 is still pending
    NetDelayMgr::Instance().CloseLoadingUI();  // reply 2: nothing left to close
    // Runs well past the 16 seconds after which an unanswered panel gives up, so the empty reports
    // show that closing also ended its timers.
    world->Advance(20.0f);
    EXPECT_TRUE(reports.empty());
}

TEST_F(NetDelayTest, AReplyWithinTheDelayNeverShowsTheIndicator) {
    NetDelayMgr::Instance().OpenLoadingUI();
    EXPECT_FALSE(IndicatorShown());
    // Seven frames of 0.125 s, one frame short of the one-second delay.
    world->Advance(0.875f);
    EXPECT_FALSE(IndicatorShown());
    NetDelayMgr::Instance().CloseLoadingUI();
    world->Advance(1.0f);
    EXPECT_FALSE(IndicatorShown());
    // Closing removes the panel's object, rather than just hiding it.
    EXPECT_EQ(world->FindAny("UI Root/Camera/ReconnectingPanel"), nullptr);
}

TEST_F(NetDelayTest, AnUnansweredRequestShowsAfterOneSecondAndGivesUpFifteenLater) {
    for (bool inPvp : {false, true}) {
        SCOPED_TRACE(inPvp ? "PVP battle" : "no battle");
        reports.clear();
        pvp = inPvp;
        NetDelayMgr::Instance().OpenLoadingUI();
        world->Advance(0.875f);
        EXPECT_FALSE(IndicatorShown());
        // Now at 1.125 s, one frame past the delay.
        world->Advance(0.25f);
        EXPECT_TRUE(IndicatorShown());
        // Opening again while open only brings it forward: its timers go on.
        NetDelayMgr::Instance().OpenLoadingUI();
        world->Advance(14.75f);  // 15.875 s after opening
        EXPECT_TRUE(Open());
        EXPECT_TRUE(reports.empty());
        // At 16.125 s, past the 1 s delay plus 15 s of waiting. Had the second opening restarted
        // the timers, the panel would last until about 17.125 s and still be open here.
        world->Advance(0.25f);  // past 16 s
        EXPECT_FALSE(Open());
        std::vector<std::string> expected{"game: Send data to gameserver time out"};
        // In a PVP battle both connections are reported, the game server first.
        if (inPvp) expected.push_back("fight: Send data to pvpfightserver time out");
        EXPECT_EQ(reports, expected);
        world->Step();
    }
}

TEST_F(NetDelayTest, OpenerTimesReplaceThePanelsOwn) {
    // A first value of 0 shows the indicator without delay, and a second value of 0 switches
    // giving up off, so a minute of waiting changes nothing.
    NetDelayMgr::Instance().OpenLoadingUI(0.0f, 0.0f);  // as reconnection opens it
    world->Step();
    EXPECT_TRUE(IndicatorShown());
    world->Advance(60.0f);
    EXPECT_TRUE(Open());  // never gives up
    EXPECT_TRUE(reports.empty());
    NetDelayMgr::Instance().CloseLoadingUI();
    world->Step();

    // Shows after 2 s and gives up 3 s later: hidden at 1.875 s, shown at 2.125 s, closed by 5.125
    // s. The zeros of the previous opening must not linger.
    NetDelayMgr::Instance().OpenLoadingUI(2.0f, 3.0f);
    world->Advance(1.875f);
    EXPECT_FALSE(IndicatorShown());
    world->Advance(0.25f);
    EXPECT_TRUE(IndicatorShown());
    world->Advance(3.0f);
    EXPECT_FALSE(Open());
    EXPECT_EQ(reports, (std::vector<std::string>{"game: Send data to gameserver time out"}));
}

// Uses a plain UI world without the fixture, so there is no UIMgr instance, and the calls must
// pass over that quietly.
TEST(NetDelayWithoutUIRoot, OpeningAndClosingDoNothing) {
    widgets::testing::UIWorld bare;
    ASSERT_EQ(game::UIMgr::Instance(), nullptr);
    NetDelayMgr::Instance().OpenLoadingUI();
    NetDelayMgr::Instance().OpenLoadingUI(0.0f, 0.0f);
    bare.Step();
    EXPECT_EQ(bare.FindAny("ReconnectingPanel"), nullptr);
    NetDelayMgr::Instance().CloseLoadingUI();
}

}  // namespace

}  // namespace net_delay_mgr_test
