// The battle-level states on "TestBattle": the opening by battle kind (count-down, camera show,
// the fight server's count-down and reconnection), the fight clock, the outcome check every
// 0.3 s, the result's once-only end requests; and the whole road of a type-3 fight.
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "BattleSceneFixture.h"
#include "features/stages/UG_Main.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/UILabel.h"
#include "net/records/FightServerRecords.h"
#include "protocol/fight/PVPMsgSender.h"
#include "ui/GameCountDownPanel.h"

namespace battle_states_test {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// OpenSSL's per-thread error queue of a network pool thread is not given back at thread end.
extern "C" const char* __asan_default_options() {
    // Suppressions match function names in the allocation's stack. The slow unwinder can walk
    // through library code built without frame pointers, where the fast one may stop before it
    // reaches the names listed below.
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions() {
    // Each entry hides leaks whose allocation stack contains that function name, so leaks with
    // other stacks are still reported. C linkage lets the sanitizer runtime find this function
    // although it stands inside a namespace.
    return "leak:ERR_clear_error\nleak:ERR_get_error\nleak:ERR_new\nleak:ERR_set_mark\n";
}
#endif
#endif

namespace {

using namespace battletest;
using namespace std::chrono_literals;
using game::BattleStateFighting;
using game::BattleStateResult;
using game::BattleStateShowAround;
using game::EBattleResult;

// The helpers look things up through the current FightMain at every call, because Leave and Enter
// replace it in the middle of some tests. They need a scene that has been entered.
class BattleStates : public BattleScene {
protected:
    template <class S>
    static S* StateOf(StateID id) {
        // The cast gives null when the machine holds another type under this id, so the type
        // argument must match the id.
        return dynamic_cast<S*>(FightMain::s_instance()->getStateManager()->m_kMachine.GetState(id));
    }
    static BattleStateShowAround* Opening() { return StateOf<BattleStateShowAround>(StateID::BT_SID_SHOW_AROUND); }
    static BattleStateFighting* Fighting() { return StateOf<BattleStateFighting>(StateID::BT_SID_FIGHTING); }
    std::string CountDownText() const {
        game::GameCountDownPanel* panel = game::GameCountDownPanel::get_Instance();
        // A missing panel or label becomes a readable text, so a comparison fails with a message
        // and does not dereference null.
        return panel && panel->m_countDownTimeLabel ? panel->m_countDownTimeLabel->text() : "(no panel)";
    }
    // Two living armies, so a fight of the registry's rules stays undecided.
    void TwoArmies() {
        // One army on each side is enough: the fight is decided when a side has nobody left, as
        // the type 3 test shows by killing the red one.
        Army("blue 7 2 1 20001 -", true);
        Army("red 8 2 1 20001 -");
    }
};

TEST_F(BattleStates, APveOpeningCountsDownFromOneOrFromThreeForTheArenaThenFights) {
    struct Case {
        int type;
        int from;
    } cases[] = {{5, 1}, {3, 1}, {2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Leave does nothing while no battle root exists, so it can also run before the first
        // case.
        Leave();
        ASSERT_NE(Enter(BattleState::PVE, c.type), nullptr);
        FightData::Instance().set_Time(60);
        TwoArmies();
        world_.Step();  // the machine enters the opening
        EXPECT_EQ(State(), StateID::BT_SID_SHOW_AROUND);
        EXPECT_EQ(Opening()->time, c.from);
        EXPECT_TRUE(PanelOpen("GameCountDownPanel"));
        EXPECT_EQ(CountDownText(), std::to_string(c.from));
        float start = engine::Time::time();
        // The limit is a second longer than expected, so a late close is reported by the checks
        // below with its real duration. For the arena the panel must close from 3 s up to, but not
        // including, 3.1 s after the start.
        ASSERT_TRUE(Until([&] { return !PanelOpen("GameCountDownPanel"); }, c.from + 1.0f));
        // The small allowance absorbs rounding in the summed frame times.
        EXPECT_GE(engine::Time::time() - start + 1e-3f, static_cast<float>(c.from));
        EXPECT_LT(engine::Time::time() - start, c.from + 0.1f);
        // The panel closes first and the machine may change state one frame later, hence the extra
        // step.
        world_.Step();
        EXPECT_EQ(State(), StateID::BT_SID_FIGHTING);
    }
}

TEST_F(BattleStates, AStageShowsItsTitleEmptyWithoutAStageRowAndTellsTheTutorialAtZero) {
    engine::GameObject* tutorialObject = engine::GameObject::Create("Tutorial");
    // The tutorial object is made before the scene is loaded and must survive that load, or the
    // hook at the end of the count-down would have no receiver.
    engine::DontDestroyOnLoad(tutorialObject);
    auto* tutorial = tutorialObject->AddComponent<game::UG_Main>();
    ASSERT_NE(Enter(BattleState::PVE, 1), nullptr);
    FightData::Instance().set_Time(60);
    TwoArmies();
    game::PassManager::Instance().initEnd();
    world_.Step();
    game::GameCountDownPanel* panel = game::GameCountDownPanel::get_Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Opening()->showSprite);
    ASSERT_NE(panel->m_Type1_RootObject, nullptr);
    // The panel has two forms. The count-down root is off here and the label of the second form
    // carries the title, which is empty for want of a stage row.
    EXPECT_FALSE(panel->m_Type1_RootObject->activeSelf());  // the title form
    ASSERT_NE(panel->m_Type2Label, nullptr);
    EXPECT_EQ(panel->m_Type2Label->text(), "");
    ASSERT_TRUE(Until([] { return State() == StateID::BT_SID_FIGHTING; }, 2.0f));
    // Comparing the whole list also proves that the hook ran exactly once and that no other battle
    // hook ran before the fight.
    EXPECT_EQ(tutorial->battleHooks(), std::vector<std::string>{"CheckAfterCloseGameCountDownPanel"});
}

TEST_F(BattleStates, WithoutABattleKindTheOpeningHoldsTwoUntilTheCameraShowEnds) {
    ASSERT_NE(Enter(BattleState::None, 3), nullptr);
    // Five seconds are far more than the count of 2 needs, so an unchanged 2 shows that the count
    // is held and not merely slow.
    world_.Advance(5.0f);
    EXPECT_EQ(State(), StateID::BT_SID_SHOW_AROUND);
    EXPECT_EQ(Opening()->time, 2);
    EXPECT_EQ(CountDownText(), "2");
    game::MessageDispatcher::Instance().FireBattleCameraOpenShowEnd();
    world_.Step();  // a second has long passed since the opening began: the first tick at once
    EXPECT_EQ(CountDownText(), "1");
    // The first tick came at once, but the second keeps the one-second spacing. 0.9 s after it the
    // opening still runs, and the fight must begin within the next 0.3 s.
    world_.Advance(0.9f);
    EXPECT_EQ(State(), StateID::BT_SID_SHOW_AROUND);
    ASSERT_TRUE(Until([] { return State() == StateID::BT_SID_FIGHTING; }, 0.3f));
    EXPECT_FALSE(PanelOpen("GameCountDownPanel"));
}

// These tests talk to a local peer over real sockets. Network waits therefore use wall-clock time,
// while the battle still moves only when the test steps the game clock.
class RealTimeOpening : public BattleStates {
protected:
    void SetUp() override {
        BattleStates::SetUp();
        // The message configuration is read from the resource root, so the root has to be set
        // before loadConfig.
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        game::NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
        game::Client::GameSocket().setCryptoType(0);
        // The unary plus turns the lambda into a plain function pointer. The role id 7 reappears
        // as the last byte of the request head checked below.
        game::Client::SetRoleIdSource(+[] { return 7; });
        game::RoleData::Instance().set_RolePvpCreateBattleData(std::make_shared<game::CreateBattleDataResp>());
    }
    void TearDown() override {
        for (game::UnitySocket* s : {&game::Client::GameSocket(), &game::Client::PVPFightSocket()}) {
            // Connections are closed and their completions awaited before the settings below are
            // put back, because completions run on pool threads and could otherwise overlap with
            // the reset.
            s->DisconnectNow();
            s->WaitForCompletions();
        }
        game::Client::GameSocket().setCryptoType(99);
        game::Client::SetRoleIdSource(nullptr);
        game::Client::NetMessageDispather().Clear();
        game::NetMessageConfig::getInstance().Reset();
        game::RoleData::Instance().set_RolePvpCreateBattleData(nullptr);
        // The base class goes last, so that the network side is already quiet when the battle
        // state is reset.
        BattleStates::TearDown();
    }
    bool Connect(game::UnitySocket& socket, peers::GamePeer& peer) {
        // The value is -1 while pending, then 0 for failure or 1 for success. The handler holds
        // its own share of it, so a callback that arrives after the timeout still writes to live
        // memory.
        auto connected = std::make_shared<std::atomic<int>>(-1);  // set on a pool thread
        socket.SocketInit("127.0.0.1", peer.port(),
                          game::UnitySocket::OnSocketConnectHandler(
                              this, [connected](bool ok) { connected->store(ok ? 1 : 0); }));
        // The game clock stands still in this loop, so the limit must come from a real clock.
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (connected->load() == -1 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        // Success on the client side is not enough: the peer must also have accepted the
        // connection before a test counts on receiving anything. The two waits together can take
        // up to 10 s.
        return connected->load() == 1 && peer.WaitForClient(5s);
    }
    static peers::GamePeer::Options FightServer() {
        peers::GamePeer::Options o;
        o.serverName = "PVPServer";
        return o;
    }
};

TEST_F(RealTimeOpening, TheFightServerIsAskedForTheCountDownOrToldTheRebuildIsComplete) {
    struct Case {
        bool reconnect;
        int32_t request;
    } cases[] = {{false, game::PVPMsgSender::FIGHT_BEGIN_COUNT_DOWN_REQ},
                 {true, game::PVPMsgSender::FIGHT_RECONNECT_COMPLETE_REQ}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reconnect);
        peers::GamePeer fight(FightServer());
        // The request goes out as the opening starts, so the connection has to be up before the
        // scene is entered.
        ASSERT_TRUE(Connect(game::Client::PVPFightSocket(), fight));
        Leave();
        // The opening chooses its request by this flag, so it is set before the scene is entered
        // and its first frame runs.
        game::RoleData::Instance().isFightReconnect = c.reconnect;
        ASSERT_NE(Enter(BattleState::PVP, 9), nullptr);
        world_.Step();
        ASSERT_TRUE(fight.WaitFor(1, 5s, c.request));
        ASSERT_EQ(fight.received().size(), 1u);
        // The payload is two big-endian 32-bit numbers. The first is the request id, whose upper
        // bytes 00 00 FC are written out while the last comes from the constant; the second is the
        // role id 7.
        EXPECT_EQ(fight.received()[0].id, c.request);
        // Head only: the fight server's 8-byte head (id, role id) and no body.
        EXPECT_EQ(fight.received()[0].payload,
                  (std::vector<uint8_t>{0, 0, 0xFC, static_cast<uint8_t>(c.request & 0xFF), 0, 0, 0, 7}));
        // Three seconds without an answer must not start the fight: here the opening has no
        // count-down of its own to fall back on.
        world_.Advance(3.0f);
        EXPECT_EQ(State(), StateID::BT_SID_SHOW_AROUND);  // waiting for the server
        // A rebuilt fight starts on the next frame after the completion message. A new one first
        // counts down the 2 s named by the server, and 2.05 s leaves room for the last frame.
        if (c.reconnect) {
            game::MessageDispatcher::Instance().FireReConnectGameComplete();
            world_.Step();
        } else {
            game::MessageDispatcher::Instance().FireCountDownTimeStart(2);
            EXPECT_EQ(CountDownText(), "2");
            world_.Advance(2.05f);
        }
        EXPECT_EQ(State(), StateID::BT_SID_FIGHTING);
        // The peer of this case is destroyed at the end of the loop body, so the socket is closed
        // first and is free to connect to the next peer.
        game::Client::PVPFightSocket().DisconnectNow();
        game::Client::PVPFightSocket().WaitForCompletions();
    }
}

TEST_F(BattleStates, TheClockTicksWholeSecondsStandsStillWhilePausedAndTicksAtOnceAfter) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    FightData::Instance().set_Time(60);
    TwoArmies();
    ASSERT_TRUE(Until([] { return State() == StateID::BT_SID_FIGHTING; }, 2.0f));
    // Listening starts once the fight is running, so the first value expected is 59, one second
    // below the 60 that was set.
    ClockEvents clock;
    world_.Advance(3.0f);
    EXPECT_EQ(clock.values, (std::vector<float>{59, 58, 57}));
    EXPECT_EQ(FightData::Instance().get_FightUsedTime(), 3);
    // The pause begins half a second into a running second, so the next tick is not yet due when
    // the clock stops.
    world_.Advance(0.5f);
    // The argument 1 pauses the fight and 2 resumes it.
    game::MessageDispatcher::Instance().FirePauseOrResumeFight(1);
    world_.Advance(2.0f);
    EXPECT_EQ(clock.values.size(), 3u);
    EXPECT_EQ(FightData::Instance().get_Time(), 57);
    game::MessageDispatcher::Instance().FirePauseOrResumeFight(2);
    world_.Step();
    // By now 2.5 s of game time have passed since the last tick, so one is due on the first frame.
    // Exactly one is made: the seconds spent in the pause are not caught up.
    EXPECT_EQ(clock.values, (std::vector<float>{59, 58, 57, 56}));
}

// A slow machine's frames of 0.3 s: the clock still ticks once per second of game time (the
// frame that sees a tick due does not push the next one back), so a stage's time and its timed
// waves run as long in game time as on a fast machine.
TEST_F(BattleStates, UnderCoarseFramesTheClockStillTicksOncePerSecondOfGameTime) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    FightData::Instance().set_Time(60);
    TwoArmies();
    ASSERT_TRUE(Until([] { return State() == StateID::BT_SID_FIGHTING; }, 2.0f));
    ClockEvents clock;
    const float start = engine::Time::time();
    for (int frame = 0; frame < 100; ++frame) {
        // Step adds one normal frame itself, so the time added here is shortened by that much and
        // the whole frame comes to 0.3 s.
        world_.AdvanceRealTime(0.3f - world_.frameTime());
        world_.Step();
    }
    const float elapsed = engine::Time::time() - start;
    ASSERT_NEAR(elapsed, 30.0f, 0.01f);
    // 100 frames of 0.3 s make 30 s. If each late tick moved the next one back, a tick would take
    // four frames, or 1.2 s, and just 25 would be counted. The lower limit of 29 allows for a last
    // tick that is due but not yet seen.
    EXPECT_GE(clock.values.size(), 29u);
    EXPECT_LE(clock.values.size(), 30u);
    EXPECT_EQ(FightData::Instance().get_FightUsedTime(), static_cast<int32_t>(clock.values.size()));
}

TEST_F(BattleStates, ARealTimeResultIsSeenOnlyWhenItLastsUntilTheNextCheck) {
    // The outcome is checked every 0.3 s, so a result lasting 0.2 s fits between two checks, while
    // one lasting 0.4 s must meet the next check.
    struct Case {
        float lasts;
        bool seen;
    } cases[] = {{0.2f, false}, {0.4f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lasts);
        Leave();
        game::RoleData::Instance().isFightReconnect = true;  // straight into the fight
        game::RoleData::Instance().set_RolePvpCreateBattleData(std::make_shared<game::CreateBattleDataResp>());
        ASSERT_NE(Enter(BattleState::PVP, 9), nullptr);
        world_.Step();
        game::MessageDispatcher::Instance().FireReConnectGameComplete();
        ASSERT_TRUE(Until([] { return State() == StateID::BT_SID_FIGHTING; }, 1.0f));
        float lastCheck = Fighting()->time;
        // The field changes when a check runs. Waiting for that puts the start of the result right
        // after a check; at an arbitrary moment the 0.2 s result might happen to meet one.
        ASSERT_TRUE(Until([&] { return Fighting()->time != lastCheck; }, 1.0f));  // a check just ran
        game::BattleWarriors& registry = FightMain::s_instance()->getBattleWarriors();
        registry.set_PVPBattleResult(EBattleResult::BR_PVP_Win);
        float set = engine::Time::time();
        bool seen = false;
        // Until is used here to step frames and sample the state on each of them. Its return value
        // does not matter, since the predicate ends the loop when the time is up.
        Until([&] {
            seen = seen || State() == StateID::BT_SID_RESULT;
            return engine::Time::time() - set >= c.lasts - 1e-3f;
        }, c.lasts + 0.1f);
        seen = seen || State() == StateID::BT_SID_RESULT;
        // A result that was not noticed is withdrawn, and the second that follows must then leave
        // the fight running.
        if (!seen) registry.set_PVPBattleResult(EBattleResult::BR_None);
        world_.Advance(1.0f);
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(State() == StateID::BT_SID_RESULT, c.seen);
    }
    // The shared battle reset does not cover this record, so the test clears it itself.
    game::RoleData::Instance().set_RolePvpCreateBattleData(nullptr);
}

// No scene is needed: the state is built without an owner and driven by hand, and the requests are
// recognised by their log lines. The mode comes from FightData alone.
TEST(BattleResultState, EachModeSendsItsEndRequestOnceAfterItsDelay) {
    struct Case {
        int type;
        const char* request;  // nullptr: nothing sent
        float after;
    } cases[] = {
        {2, "AsyncPvpData.RequestServerFightEnd", 1.5f},   {8, "AsyncPvpData.RequestServerFightEnd", 1.5f},
        {4, "ExpActivityData.RequestFightEnd", 1.5f},       {5, "MoneyActivityData.RequestFightEnd", 1.5f},
        {6, "CampaignData.RequestServerFightEnd", 1.5f},    {7, "PassNetworkMessage.RequestServerFightEnd", 1.5f},
        {12, "DefendManager.RequestFightEnd", 1.5f},        {18, "MineRobData.RequestServerFightEnd false", 1.5f},
        {19, "MineRobData.RequestServerFightEnd false", 1.5f}, {11, "AttackMutualManager.RequestFightEnd 0 true", 5.0f},
        {15, "WorldBossManager.RequestFightEnd", 5.0f},     {3, nullptr, 0},
        {9, nullptr, 0},                                    {14, nullptr, 0},
        {16, nullptr, 0},                                   {17, nullptr, 0},
    };
    engine::Debug::set_isDebugBuild(true);
    const std::vector<std::string> senders = {"RequestServerFightEnd", "RequestFightEnd"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FightData::Instance().set_type(static_cast<FightData::FightType>(c.type));
        testsupport::LogCapture log;
        // A new state and a new log for each case keep the delay and the counts from carrying
        // over.
        BattleStateResult state(nullptr);
        state.Enter();
        float elapsed = 0, firstAt = -1;
        for (int i = 0; i < 100; ++i) {  // 10 s in frames of 0.1 s
            state.Update(0.1f);
            elapsed += 0.1f;
            // Neither name contains the other, so the sum counts no line twice. The first frame
            // with a line gives the moment of sending.
            if (firstAt < 0 && (log.Count("RequestServerFightEnd") + log.Count("RequestFightEnd")) > 0) firstAt = elapsed;
        }
        size_t sent = log.Count("RequestServerFightEnd") + log.Count("RequestFightEnd");
        if (!c.request) {
            EXPECT_EQ(sent, 0u);
            continue;
        }
        // The loop runs for 10 s, well past both delays, so a request that was repeated on later
        // frames would raise this count.
        EXPECT_EQ(sent, 1u);
        EXPECT_EQ(log.Count(c.request), 1u);
        EXPECT_GT(firstAt, c.after);
        // The request must go out on the first frame past the delay. With frames of 0.1 s and a
        // delay of 1.5 s, that means after 1.5 s and before 1.65 s.
        EXPECT_LT(firstAt, c.after + 0.15f);
    }
    // This is a plain test without the battle fixture, so the fight type has to be put back by
    // hand.
    FightData::Reset();
}

TEST(BattleResultState, LostStageDefenceAndMutualAttackFightsEndOnEntryAndWonOnesWaitForThePanel) {
    struct Case {
        int type;
        bool lost;
        const char* onEntry;  // nullptr: the delay panel instead
    } cases[] = {
        {1, true, "PassManager.BattleEnd"},
        {1, false, nullptr},
        {10, true, "DefendManager.RequestFightEnd"},
        {10, false, nullptr},
        {13, true, "AttackMutualManager.RequestFightEnd 0 false"},
        {13, false, nullptr},
    };
    engine::Debug::set_isDebugBuild(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.lost ? " lost" : " won"));
        FightData::Instance().set_type(static_cast<FightData::FightType>(c.type));
        // The result is written to the stage, defence and mutual attack managers in every case, so
        // one table can serve the three modes, whichever of them the mode reads.
        game::PassManager::Instance().passResult =
            c.lost ? game::PassManager::PassResult::PR_FAILED : game::PassManager::PassResult::PR_SUCCESS;
        EBattleResult result = c.lost ? EBattleResult::BR_RedSideWin : EBattleResult::BR_BlueSideWin;
        game::DefendManager::Instance().battleResult = result;
        game::AttackMutualManager::get_Instance().battleResult = result;
        testsupport::LogCapture log;
        BattleStateResult state(nullptr);
        state.Enter();
        if (c.onEntry) {
            EXPECT_EQ(log.Count(c.onEntry), 1u);
        } else {
            EXPECT_EQ(log.Count("BattleEnd") + log.Count("RequestFightEnd"), 0u);
        }
        // Ten more seconds show both halves of the rule: a lost fight does not send its request
        // again, and a won one sends nothing by itself however long it waits.
        for (int i = 0; i < 100; ++i) state.Update(0.1f);
        EXPECT_EQ(log.Count("BattleEnd") + log.Count("RequestFightEnd"), c.onEntry ? 1u : 0u);
    }
    ResetBattleState();
}

// The whole road of a fight without a mode (type 3): opening, clock, pause, outcome, leaving.
TEST_F(BattleStates, AType3FightRunsFromItsCountDownToItsResultAndLeavesNothingBehind) {
    FightMain* root = Enter(BattleState::PVE, 3);
    ASSERT_NE(root, nullptr);
    FightData::Instance().set_Time(60);
    Warrior* blue = Army("blue 7 2 1 20001 -", true);
    Warrior* red = Army("red 8 2 1 20001 -");
    // The clock is watched from before the opening, so a tick during the count-down would appear
    // in the list compared below.
    ClockEvents clock;
    world_.Step();
    EXPECT_EQ(CountDownText(), "1");
    ASSERT_TRUE(Until([&] { return !PanelOpen("GameCountDownPanel"); }, 1.2f));
    ASSERT_TRUE(Until([] { return State() == StateID::BT_SID_FIGHTING; }, 0.2f));

    ASSERT_TRUE(Until([&] { return clock.values.size() == 5; }, 5.2f));
    EXPECT_EQ(clock.values, (std::vector<float>{59, 58, 57, 56, 55}));

    game::MessageDispatcher::Instance().FirePauseOrResumeFight(1);
    // The armies keep a time of their own. It must stand still with the fight clock during the
    // pause and move again on the first frame after it.
    float blueTick = blue->time, redTick = red->time;
    world_.Advance(2.0f);
    EXPECT_EQ(clock.values.size(), 5u);
    EXPECT_EQ(blue->time, blueTick);
    EXPECT_EQ(red->time, redTick);
    game::MessageDispatcher::Instance().FirePauseOrResumeFight(2);
    world_.Step();
    EXPECT_EQ(clock.values.size(), 6u);
    EXPECT_GT(blue->time, blueTick);

    // Half a second is longer than the 0.3 s between outcome checks, so at least one check has run
    // with both armies alive and left the fight undecided.
    world_.Advance(0.5f);
    EXPECT_EQ(State(), StateID::BT_SID_FIGHTING);
    red->getTroops()->SetDeath();
    float killed = engine::Time::time();
    // The next check is at most 0.3 s away, and the rest of the 0.4 s is room for the change of
    // state.
    ASSERT_TRUE(Until([] { return State() == StateID::BT_SID_RESULT; }, 0.4f));
    EXPECT_LE(engine::Time::time() - killed, 0.4f);
    EXPECT_EQ(root->getBattleWarriors().getBattleResult(), EBattleResult::BR_BlueSideWin);

    int exits = 0;
    int token = 0;
    // The handler is attached just around the leaving, so the count covers that alone, and it is
    // removed before the counter it refers to goes out of scope.
    game::MessageDispatcher::ExitBattle onExit(&token, [&] { ++exits; });
    game::MessageDispatcher::Instance().m_kExitBattle += onExit;
    Leave();
    game::MessageDispatcher::Instance().m_kExitBattle -= onExit;
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(FightMain::s_instance(), nullptr);
    // The test does not reset FightData itself, so the zero times and the empty spawn points come
    // from leaving the battle.
    EXPECT_EQ(FightData::Instance().get_Time(), 0);
    EXPECT_EQ(FightData::Instance().get_FightUsedTime(), 0);
    EXPECT_TRUE(FightData::Instance().get_birthPoint().empty());
}

}  // namespace

}  // namespace battle_states_test
