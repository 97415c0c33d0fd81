// A real-time arena fight against the local game and fight peers on the test clock: the match,
// the fight-server log-in, the set-up into the arena scene, the count-down, the game over and
// the result screen 3.0 s later; a fight connection dropped mid-fight and re-entered; the
// set-up's dispatch by fight type; bad fight server addresses and a connection that never
// completes; re-login replies; the arena standing; leaving the fight and returning to the city.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/flow/FightData.h"
#include "battle/flow/MessageDispatcher.h"
#include "uibase/NetDelayMgr.h"
#include "features/pvp/MatchingPanel.h"
#include "features/pvp/MilitaryAwardPanel.h"
#include "features/pvp/PvpResultPanel.h"
#include "features/pvp/SyncPvpPanel.h"
#include "features/snatch/SnatchResultPanel.h"
#include "net/records/PveFightRecords.h"
#include "support/LoadTables.h"
#include "tables/LoadDataFormXML.h"
#include "model/SyncPvpData.h"
#include "platform/engine/SceneManager.h"
#include "protocol/RealTimeFightFixture.h"
#include "startup/LoadingMgr.h"

namespace rtfight::pvp_msg_receiver_test {
namespace {

using game::Client;
using game::FightData;
using game::RoleData;
using game::SyncPvpData;

// The ids a peer received, heartbeats and the clock's repeated requests left out.
std::vector<int32_t> Requests(const peers::GamePeer& peer) {
    // Starts empty, so a peer that has received nothing yields an empty list; the messages keep
    // their order of arrival.
    std::vector<int32_t> ids;
    for (int32_t id : Ids(peer.received())) {
        if (id == 0xFFFF) continue;
        // Only the first 0xFC13 is kept, because the clock repeats it at moments a test cannot
        // predict. The filter spans reconnections too: a 0xFC13 sent after a second log-in is left
        // out as well.
        if (id == 0xFC13 && std::count(ids.begin(), ids.end(), 0xFC13)) continue;
        ids.push_back(id);
    }
    return ids;
}

// Common ground for the arena tests: it plays a complete match against two peers up to the
// count-down, so that a test can begin inside a running fight. The other tests call the receiver's
// handlers directly.
class PvpReceiver : public RealTimeFight {
protected:
    // From the match request to the count-down, against both peers.
    void PlayToTheCountDown(peers::GamePeer& game, peers::GamePeer& fight) {
        // The scripted replies are set before the client connects, so that each request finds its
        // answer waiting. The game peer answers the match request; the fight peer answers the
        // log-in and the count-down request.
        game.OnMessage(0xC001, 0xC002, Make<game::SubmitFightResp>([](auto& r) { r.setResult(1); }));
        fight.OnMessage(0xFC01, 0xFC02, LoggedIn());
        fight.OnMessage(0xFC33, 0xFC34, Make<game::BeginCountDownResp>([](auto& r) {
                            r.setCountDownTime(3);
                            // 180 is the fight time the last wait of this method looks for.
                            r.setGameTiem(180);
                        }));
        ASSERT_TRUE(ConnectGame(game));
        game::PVPMsgSender::matchingPvpReq();
        ASSERT_TRUE(RunUntil([&] { return Panel<game::MatchingPanel>("MatchingPanel") != nullptr; }));
        EXPECT_TRUE(Panel<game::MatchingPanel>("MatchingPanel")->matching);

        // The match result carries the fight peer's own port, so the client has to open its second
        // connection from this text rather than from a fixed address.
        Push(game, 0xC006, Ready(1, "127.0.0.1:" + std::to_string(fight.port()), "ticket-81f3"));
        // The 0 ms wait only looks at what has arrived; the frames run by RunUntil do the waiting.
        // Blocking here would stop the client from pumping its sockets.
        ASSERT_TRUE(RunUntil([&] { return fight.WaitFor(1, 0ms, 0xFC13); }));
        // 0xFC13 has arrived by now, so the list is not empty, and its first entry shows whether
        // the log-in went out ahead of the clock request.
        const auto login = fight.received().front();
        EXPECT_EQ(login.id, 0xFC01);
        // Body layout: role id, ticket, then one byte that is 0 for a first log-in. A log-in after
        // a dropped connection carries 1 there.
        EXPECT_EQ(login.payload, pvetest::Cat({FightHead(0xFC01), Wire().i32(kRoleId).str("ticket-81f3").u8(0).b}));
        // The log-in was sent under kRoleId, but inside the fight the local player goes by kLocal.
        // The game-over entries are matched against this id.
        EXPECT_EQ(RoleData::Instance().PvpRoleId, kLocal);
        EXPECT_TRUE(RoleData::Instance().isConnectFight);
        EXPECT_TRUE(clock->IsRunning());

        Push(fight, 0xFC12, SetUpRecord());
        // The battle data is the first sign that the set-up was handled; the matching panel and
        // the fight type are checked right after it, while the scene is still to come.
        ASSERT_TRUE(RunUntil([&] { return RoleData::Instance().get_RolePvpCreateBattleData() != nullptr; }));
        EXPECT_FALSE(PanelOpen("MatchingPanel"));
        EXPECT_EQ(FightData::Instance().typeNumber(), 9);
        const float setUpAt = engine::Time::time();
        ASSERT_TRUE(RunUntil([] { return FightMain::s_instance() != nullptr; }));
        // setUpAt is read after the frame that handled the set-up, so the measured span can fall
        // slightly short of the real delay. The 0.05 s allows for that.
        EXPECT_GE(engine::Time::time() - setUpAt, game::PVPMsgReceiver::kEnterFightDelay - 0.05f);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "zc_jingjichang");
        EXPECT_NE(FightMain::s_instance()->getBattleWarriors().GetWarriorById("2001"), nullptr);

        // The exact comparison works because the time is set to the server's 180 and looked at
        // after each frame. Once the time has run below 180 this condition could no longer become
        // true.
        ASSERT_TRUE(RunUntil([] { return FightData::Instance().get_Time() == 180.0f; }));
        EXPECT_FALSE(PanelOpen("SystemInfoWordTipsPanel"));  // the wait tip closed with the count-down
    }

    // Filled by the handler that the first test adds; it shows both the value passed on and how
    // many times the event was raised.
    std::vector<int32_t> countDowns;
};

TEST_F(PvpReceiver, AnArenaFightFromTheMatchToTheResultScreen) {
    peers::GamePeer game;
    peers::GamePeer fight(FightServer());
    // Added before the fight is played, since the count-down event is raised inside
    // PlayToTheCountDown. The handler writes into the fixture and is therefore taken off again at
    // the end of the test.
    game::MessageDispatcher::Instance().m_kCountDownTimeStart +=
        game::MessageDispatcher::CountDownTimeStart(this, [this](int32_t t) { countDowns.push_back(t); });
    PlayToTheCountDown(game, fight);
    EXPECT_EQ(countDowns, std::vector<int32_t>{3});

    // The rival's entry comes first on purpose: the local player's outcome has to be found by role
    // id, not by position. The entry with kLocal has winner 1, which gives isWin 1 below.
    Push(fight, 0xFC30, Make<game::GameOverResp>([](game::GameOverResp& r) {
             r.setResult(1);
             r.setCount(2);
             r.setGameOverInfos({Make<game::GameOverInfo>([](auto& i) { i.setTemRoleId(kRival); }),
                                 Make<game::GameOverInfo>([](auto& i) {
                                     i.setTemRoleId(kLocal);
                                     i.setWinner(1);
                                 })});
         }));
    // The end flag marks the moment the game over is handled. The clock and the fight connection
    // must already be stopped then, well before the result screen appears.
    ASSERT_TRUE(RunUntil([] { return SyncPvpData::Instance().isFightEnd; }));
    const float overAt = engine::Time::time();
    EXPECT_FALSE(clock->IsRunning());
    EXPECT_FALSE(Client::PVPFightSocket().get_IsConnected());
    // The peer notices the closed connection on its own side and possibly later, so this is waited
    // for, unlike the client's own state.
    EXPECT_TRUE(RunUntil([&] { return !fight.HasClient(); }));
    ASSERT_NE(FightData::Instance().pvpGameOverData, nullptr);
    // Bounds the delay from both sides: with 3.0 s the panel must still be closed at 2.8 s, and it
    // must then open within 0.1 s of 3.0 s after the game over.
    Play(game::PVPMsgReceiver::kResultDelay - 0.2f);
    EXPECT_FALSE(PanelOpen("PvpResultPanel"));
    ASSERT_TRUE(RunUntil([&] { return PanelOpen("PvpResultPanel"); }));
    EXPECT_NEAR(engine::Time::time() - overAt, game::PVPMsgReceiver::kResultDelay, 0.1f);
    auto* result = Panel<game::PvpResultPanel>("PvpResultPanel");
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->initialised);
    EXPECT_EQ(result->isWin, 1);
    EXPECT_FALSE(PanelOpen("FightPanel"));

    // The whole conversation: one match request to the game server; log-in, clock and count-down
    // request to the fight server. Any extra or missing request fails here.
    EXPECT_EQ(Requests(game), (std::vector<int32_t>{0xC001}));
    EXPECT_EQ(Requests(fight), (std::vector<int32_t>{0xFC01, 0xFC13, 0xFC33}));
    // The ticket is what admits a player to the fight server, so it must not show up in the log.
    EXPECT_FALSE(log_.Contains("ticket-81f3"));
    // The lambda given here is a new one; what it shares with the one added above is the owner,
    // this.
    game::MessageDispatcher::Instance().m_kCountDownTimeStart -=
        game::MessageDispatcher::CountDownTimeStart(this, [](int32_t) {});
}

TEST_F(PvpReceiver, TheResultShowsOutcomeZeroWithoutAnEntryAndNothingOnceTheSceneIsLeft) {
    // The same game over is handled twice, once staying in the battle and once leaving it before
    // the delayed result screen is due.
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "scene left" : "no entry");
        ASSERT_NE(Enter(BattleState::PVP, 9), nullptr);
        world_.mgr().OpenUI("FightPanel");
        RoleData::Instance().PvpRoleId = kLocal;
        // The handler is called directly, so no peer is needed; the state it relies on, a loaded
        // battle and PvpRoleId, is set up just above.
        receiver->OnGameOverResp(0xFC30, nullptr, Make<game::GameOverResp>([](game::GameOverResp& r) {
                                     r.setResult(20031);  // a failed result still ends the fight
                                     r.setGameOverInfos({Make<game::GameOverInfo>([](auto& i) {
                                         i.setTemRoleId(kRival);
                                         // The rival is marked as the winner, but no entry carries
                                         // kLocal. The outcome therefore stays 0 and must not be
                                         // taken from the rival's entry.
                                         i.setWinner(1);
                                     })});
                                 }));
        // Leaves while the result is still pending: a result screen of the old fight must not open
        // over the next scene.
        if (leave) Leave();
        Play(game::PVPMsgReceiver::kResultDelay + 0.1f);
        EXPECT_FALSE(PanelOpen("FightPanel"));
        if (leave) {
            EXPECT_FALSE(PanelOpen("PvpResultPanel"));
        } else {
            ASSERT_NE(Panel<game::PvpResultPanel>("PvpResultPanel"), nullptr);
            EXPECT_EQ(Panel<game::PvpResultPanel>("PvpResultPanel")->isWin, 0);
            // Closed by hand so that the second pass starts without the panel; otherwise its check
            // that none opens would fail on the leftover.
            world_.mgr().CloseUI("PvpResultPanel");
            Leave();
        }
    }
}

TEST_F(PvpReceiver, ADroppedFightConnectionIsReEnteredAndCompletes) {
    peers::GamePeer game;
    peers::GamePeer fight(FightServer());
    PlayToTheCountDown(game, fight);
    int completions = 0;
    game::MessageDispatcher::Instance().m_kReconnectGameComplete +=
        game::MessageDispatcher::ReConnectGameComplete(this, [&] { ++completions; });
    // The reply to the completion request differs on purpose from the set-up pushed further down:
    // time 120 and 2500 HP against 150 and 3000. The values found at the end tell which record was
    // applied last.
    fight.OnMessage(0xFC42, 0xFC43, SetUpRecord(1, 120, 2500));
    // The number of messages so far is also the index of the first one that arrives after the
    // drop.
    const size_t before = fight.received().size();

    fight.Drop();
    // Two accepted connections mean the first one and its replacement. The message count is
    // checked along with them, because the log-in follows the connection a little later.
    ASSERT_TRUE(RunUntil([&] { return fight.connectionsAccepted() == 2 && fight.WaitFor(before + 1, 0ms); }));
    const auto relogin = fight.received()[before];
    EXPECT_EQ(relogin.id, 0xFC01);
    // The same ticket is used again, and the last byte is now 1, which tells this log-in from the
    // first.
    EXPECT_EQ(relogin.payload, pvetest::Cat({FightHead(0xFC01), Wire().i32(kRoleId).str("ticket-81f3").u8(1).b}));
    EXPECT_TRUE(RoleData::Instance().isFightReconnect);
    ASSERT_TRUE(RunUntil([&] { return clock->IsRunning(); }));  // logged in again

    // The fight server's set-up for the re-entry. The client answers it with 0xFC42, the peer's
    // scripted 0xFC43 follows, and only that reply completes the reconnection.
    Push(fight, 0xFC41, SetUpRecord(1, 150, 3000));
    ASSERT_TRUE(RunUntil([&] { return completions == 1; }));
    // A heartbeat or a repeated clock request may have come in after 0xFC42. In that case the last
    // entry of the filtered list is compared instead of the last raw message.
    EXPECT_EQ(fight.received().back().id != 0xFC42 ? Requests(fight).back() : 0xFC42, 0xFC42);
    EXPECT_FLOAT_EQ(FightData::Instance().get_Time(), 120.0f);
    EXPECT_FALSE(RoleData::Instance().isFightReconnect);
    EXPECT_FALSE(PanelOpen("ReconnectingPanel"));
    game::BattleWarriors& registry = FightMain::s_instance()->getBattleWarriors();
    // Both directions of the position exchange must be on after the re-entry, or the warriors
    // would stand still on one of the two sides.
    EXPECT_TRUE(registry.IsPosSyncOnPvp());
    EXPECT_TRUE(registry.IsSendPosOnPvp());
    EXPECT_FLOAT_EQ(registry.GetWarriorById("1001")->get_CurrHp(), 2500.0f);  // the completion's record
    const auto ids = Requests(fight);
    // The first three requests, 0xFC01, 0xFC13 and 0xFC33, belong to the first connection. After
    // the drop there is just a log-in and the completion; the count-down is not asked for again.
    EXPECT_EQ(std::vector<int32_t>(ids.begin() + 3, ids.end()), (std::vector<int32_t>{0xFC01, 0xFC42}));
    EXPECT_FALSE(log_.Contains("ticket-81f3"));
    game::MessageDispatcher::Instance().m_kReconnectGameComplete -=
        game::MessageDispatcher::ReConnectGameComplete(this, [] {});
}

TEST_F(PvpReceiver, TheSetUpIsAReEntryOnlyInALiveBattleElseItDispatchesByFightType) {
    // The fight socket is connected although the set-ups are handed in directly: the peer has to
    // see the re-entry's 0xFC42, and to see that the other cases send nothing.
    peers::GamePeer fight(FightServer());
    ASSERT_TRUE(game::testing::ConnectToPeer(Client::PVPFightSocket(), fight.port(), [this] { Frame(); }));
    ASSERT_TRUE(fight.WaitForClient(5s));
    // SceneLater enters after kEnterFightDelay, SceneAtOnce within the call itself, and
    // VersusScreen once the VS page has run its time. ReEntry keeps the loaded battle, and Nothing
    // neither enters nor picks a new scene.
    enum class Then { ReEntry, SceneLater, SceneAtOnce, VersusScreen, TeamScene, Nothing };
    struct Case {
        const char* name;
        // The server's number, not the fight type of FightData: 1 becomes 9, 2 becomes 16, 3
        // becomes 14 and 5 becomes 17. With 4 the previous type stays, so after 16 the scene is
        // still entered, while after 0 nothing happens.
        uint8_t battleType;
        int previousType;
        // These decide between re-entry and a fresh start. A loaded battle whose fight has not
        // ended is re-entered; with fightEnd set, the same set-up starts the scene anew.
        bool battleLoaded, fightEnd, reconnecting, arenaScreen;
        int type;
        Then then;
    } cases[] = {
        {"arena", 1, 0, false, false, false, false, 9, Then::SceneLater},
        {"arena re-login", 1, 0, false, false, true, false, 9, Then::SceneAtOnce},
        {"arena with its screen", 1, 0, false, false, false, true, 9, Then::VersusScreen},
        {"world-map fight", 2, 0, false, false, false, false, 16, Then::SceneLater},
        {"world-map re-login", 2, 0, false, false, true, false, 16, Then::Nothing},
        {"escort", 5, 0, false, false, false, false, 17, Then::SceneLater},
        {"unknown keeps the type", 4, 16, false, false, false, false, 16, Then::SceneLater},
        {"unknown on no type", 4, 0, false, false, false, false, 0, Then::Nothing},
        {"live battle", 1, 9, true, false, false, false, 9, Then::ReEntry},
        {"battle over", 1, 9, true, true, true, false, 9, Then::SceneAtOnce},
        {"team battle", 3, 0, false, false, false, false, 14, Then::TeamScene},  // last: no such scene here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.battleLoaded) {
            ASSERT_NE(Enter(BattleState::PVP, c.previousType), nullptr);
            world_.Step(2);  // the battle's opening request reaches the peer first
            // The result is deliberately not checked: if the opening request was already counted,
            // no further message comes and this merely waits out its 300 ms.
            fight.WaitFor(fight.received().size() + 1, 300ms);
        }
        // Set after Enter, which brings in a battle state and type of its own. With the state at
        // None, a PVP state seen later can only come from the set-up.
        FightData::Instance().set_type(static_cast<FightData::FightType>(c.previousType));
        SyncPvpData::Instance().isFightEnd = c.fightEnd;
        RoleData::Instance().isFightReconnect = c.reconnecting;
        RoleData::Instance().set_CurrentBattleState(BattleState::None);
        engine::GameObject* arena = nullptr;
        if (c.arenaScreen) arena = engine::GameObject::Create("SyncPvpPanel"), arena->AddComponent<game::SyncPvpPanel>();
        world_.mgr().OpenUI("MatchingPanel");
        // Counted after the opening request has had time to arrive, so that it is not mistaken for
        // something the set-up sent.
        const size_t before = fight.received().size();
        // The target scene carries over from case to case, so Nothing compares with the name held
        // before the call instead of with an empty one.
        const std::string scene = game::LoadingMgr::GetTargetSceneName();

        receiver->OnCreatBattleDataResp(0xFC12, nullptr, SetUpRecord(c.battleType));
        if (c.then != Then::ReEntry) {
            EXPECT_EQ(fight.received().size(), before);
        }
        // The matching is over whatever the set-up leads to, so this holds for the unknown types
        // and the re-entry too.
        EXPECT_FALSE(PanelOpen("MatchingPanel"));
        EXPECT_EQ(FightData::Instance().typeNumber(), c.type);
        ASSERT_NE(RoleData::Instance().RoleInfoList, nullptr);
        EXPECT_EQ(RoleData::Instance().RoleInfoList->size(), 2u);
        // Read straight after the call, before another frame runs; this is what separates an entry
        // at once from a delayed one.
        const bool entered = RoleData::Instance().get_CurrentBattleState() == BattleState::PVP;
        switch (c.then) {
            case Then::ReEntry:
                EXPECT_TRUE(fight.WaitFor(1, 5s, 0xFC42));
                EXPECT_FALSE(entered);
                break;
            case Then::SceneLater:
                EXPECT_FALSE(entered);
                // Stops 0.2 s short of the delay, then plays 0.3 s more, so that the second look
                // falls 0.1 s past it.
                Play(game::PVPMsgReceiver::kEnterFightDelay - 0.2f);
                EXPECT_FALSE(RoleData::Instance().get_CurrentBattleState() == BattleState::PVP);
                Play(0.3f);
                EXPECT_EQ(game::LoadingMgr::GetTargetSceneName(), "zc_jingjichang");
                EXPECT_EQ(RoleData::Instance().get_CurrentBattleState(), BattleState::PVP);
                break;
            case Then::SceneAtOnce:
                EXPECT_TRUE(entered);
                EXPECT_EQ(game::LoadingMgr::GetTargetSceneName(), "zc_jingjichang");
                break;
            case Then::VersusScreen:
                // One entry for each of the two roles in the set-up.
                EXPECT_EQ(arena->GetComponent<game::SyncPvpPanel>()->versus.size(), 2u);
                EXPECT_FALSE(entered) << "the VS page shows first";
                Play(game::SyncPvpPanel::kVsSeconds + 0.1f);
                EXPECT_EQ(RoleData::Instance().get_CurrentBattleState(), BattleState::PVP);
                break;
            case Then::TeamScene:
                EXPECT_TRUE(entered);
                EXPECT_EQ(game::LoadingMgr::GetTargetSceneName(), "zc_duigongGK");
                break;
            case Then::Nothing:
                // Plays past the delay, so that an entry which was merely postponed would be
                // noticed.
                Play(game::PVPMsgReceiver::kEnterFightDelay + 0.1f);
                EXPECT_FALSE(RoleData::Instance().get_CurrentBattleState() == BattleState::PVP);
                EXPECT_EQ(game::LoadingMgr::GetTargetSceneName(), scene);
                break;
        }
        // Drops delayed calls still pending, such as a scene entry, which could otherwise fire
        // during the next case.
        receiver->CancelInvoke();
        // Destroyed at once, not at the end of a frame: if the arena screen were still there, the
        // next case would be sent through the VS page.
        if (arena) engine::DestroyImmediate(arena);
        // The arena scene started loads to its end; then no battle is left running.
        if (RoleData::Instance().get_CurrentBattleState() == BattleState::PVP && c.then != Then::TeamScene) {
            // The team scene is left out because it never finishes loading here; waiting for it
            // would only run into the time limit.
            ASSERT_TRUE(RunUntil([] { return FightMain::s_instance() != nullptr; }));
        }
        Leave();
    }
}

TEST_F(PvpReceiver, BadFightServerAddressesConnectNothingAndLogNoTicket) {
    // Each entry breaks one rule: host and port must both be present with a single colon between
    // them, the port must be plain digits from 1 to 65535, and the host may hold neither spaces
    // nor shell characters.
    const char* bad[] = {"", "127.0.0.1", "127.0.0.1:", ":4000", "127.0.0.1:0", "127.0.0.1:65536", "127.0.0.1:80:81",
                         "127.0.0.1:-5", "127.0.0.1:4a", "evil host:4000", "a;rm -rf:4000", "127.0.0.1:123456"};
    for (const char* server : bad) {
        SCOPED_TRACE(server);
        world_.mgr().OpenUI("MatchingPanel");
        log_.Clear();
        receiver->OnFightReadyResp(0xC006, nullptr, Ready(1, server, "ticket-81f3"));
        EXPECT_FALSE(PanelOpen("MatchingPanel"));
        // No socket at all, as opposed to a failed connection: the address is refused before
        // anything is opened.
        EXPECT_FALSE(Client::PVPFightSocket().HasSocket());
        EXPECT_TRUE(log_.Contains("is not host:port"));
        EXPECT_FALSE(log_.Contains("ticket-81f3"));
        // An attempt that was refused must not leave its ticket behind for a later re-login.
        EXPECT_TRUE(SyncPvpData::Instance().lastLoginUuid.empty());
    }
    std::string host;
    int32_t port = 0;
    // The accepted side of the same limits: 65535 is the highest port, and digits, dashes, dots
    // and underscores are allowed in the host.
    EXPECT_TRUE(game::PVPMsgReceiver::SplitServer("fight-1.example_net:65535", host, port));
    EXPECT_EQ(host, "fight-1.example_net");
    EXPECT_EQ(port, 65535);
    // A refused fight-ready reply closes the matching and shows the error.
    world_.mgr().OpenUI("MatchingPanel");
    // The address is well formed this time, so the result 20011 alone is what stops the
    // connection.
    receiver->OnFightReadyResp(0xC006, nullptr, Ready(20011, "127.0.0.1:4000", "t"));
    EXPECT_FALSE(PanelOpen("MatchingPanel"));
    EXPECT_TRUE(log_.Contains("20011"));
}

TEST_F(PvpReceiver, AFirstConnectionThatNeverCompletesEndsAfterEightSecondsAndNeverLogsInLater) {
    peers::GamePeer game;
    ASSERT_TRUE(ConnectGame(game));
    // A fight server that never accepts: a first connection fills its backlog, so the fight
    // connection's connect stays pending; the connection's own time-out is off.
    peers::GamePeer hung(Server(false));
    game::UnitySocket filler("PVPServer", 0);
    filler.setConnectTimeOut(0ms);
    filler.SocketInit("127.0.0.1", hung.port(), nullptr);
    // The filler has to be through before the fight socket starts; until then the backlog still
    // has room, and the fight connection could complete.
    ASSERT_TRUE(RunUntil([&] { return filler.BeginConnectIsBack.load(); }));
    Client::PVPFightSocket().setConnectTimeOut(0ms);
    world_.mgr().OpenUI("MatchingPanel");
    log_.Clear();
    receiver->OnFightReadyResp(0xC006, nullptr, Ready(1, "127.0.0.1:" + std::to_string(hung.port()), "ticket-81f3"));
    // An attempt is under way, so the silence checked next is that of a pending connection and not
    // of one that was refused.
    EXPECT_TRUE(Client::PVPFightSocket().HasSocket());
    // Looks half a second before the limit and again half a second after it.
    Play(game::PVPMsgReceiver::kFirstConnectTimeOut - 0.5f);
    EXPECT_FALSE(log_.Contains("fight server connect timeout"));
    Play(1.0f);
    // Exactly one entry: the time-out ends the attempt and is not reported again on the following
    // frames.
    EXPECT_EQ(log_.Count("fight server connect timeout"), 1u);
    // The supervisor's outcome: the matching cancelled and its panel closed.
    EXPECT_TRUE(RunUntil([&] { return game.WaitFor(1, 0ms, 0xC003); }));
    EXPECT_FALSE(PanelOpen("MatchingPanel"));
    EXPECT_FALSE(log_.Contains("ticket-81f3"));
    // A later connection of the fight socket gets no log-in from the ended attempt.
    peers::GamePeer late(FightServer());
    // If the ended attempt still waited for its connection, it would take this one for its own and
    // send the old ticket. Hence the check that no 0xFC01 arrives, even after a second of frames.
    ASSERT_TRUE(game::testing::ConnectToPeer(Client::PVPFightSocket(), late.port(), [this] { Frame(); }));
    Play(1.0f);
    EXPECT_FALSE(late.WaitFor(1, 100ms, 0xFC01));
    EXPECT_FALSE(RoleData::Instance().isConnectFight);
    // Gives the fight connection its own time-out back, which was switched off above.
    Client::PVPFightSocket().setConnectTimeOut(8000ms);
    filler.DisconnectNow();
    // The filler is a local object, so its outstanding socket work has to finish before it goes
    // out of scope.
    filler.WaitForCompletions();
}

TEST_F(PvpReceiver, ReLoginRepliesEnterLeaveOrGiveUpByState) {
    peers::GamePeer game;
    peers::GamePeer fight(FightServer());
    ASSERT_TRUE(ConnectGame(game));
    // 0xC018 result 1: connection and log-in with reconnect 1.
    RoleData::Instance().isConnectFight = true;
    receiver->OnFightReadyReconnectResp(0xC018, nullptr, Ready(1, "127.0.0.1:" + std::to_string(fight.port()), "tk2"));
    // Cleared until the connection completes; a loopback connect may already have completed.
    if (!Client::PVPFightSocket().get_IsConnected()) {
        EXPECT_FALSE(RoleData::Instance().isConnectFight);
    }
    ASSERT_TRUE(RunUntil([&] { return fight.WaitFor(1, 0ms, 0xFC01); }));
    // The ticket comes from the 0xC018 reply itself, and the reconnect byte is 1 even though this
    // socket had no earlier connection in the test.
    EXPECT_EQ(fight.received()[0].payload, pvetest::Cat({FightHead(0xFC01), Wire().i32(kRoleId).str("tk2").u8(1).b}));
    EXPECT_TRUE(RoleData::Instance().isConnectFight);
    // 0xC018 result 2 outside the world map does nothing; another result shows its error.
    receiver->OnFightReadyReconnectResp(0xC018, nullptr, Ready(2, "", ""));
    receiver->OnFightReadyReconnectResp(0xC018, nullptr, Ready(20040, "", ""));
    EXPECT_TRUE(log_.Contains("20040"));

    // A re-login reply in competition states 4 and 5 leaves the fight at once.
    for (const uint8_t state : {4, 5}) {
        SCOPED_TRACE(state);
        RoleData::Instance().get_RoleInfoResp()->setRoleCompetitionState(state);
        RoleData::Instance().isFightReconnect = true;
        // Set to 0 so that the check at the end of the pass can tell whether the log-in reply was
        // taken up: a normal one would put the local fight id here.
        RoleData::Instance().PvpRoleId = 0;
        // Counted first, so that the second pass waits for its own quit request and not for the
        // one from the pass before.
        const size_t quits = fight.received().size();
        receiver->OnFightLoginResp(0xFC02, nullptr, LoggedIn());
        ASSERT_TRUE(fight.WaitFor(quits + 1, 5s));
        EXPECT_EQ(fight.received().back().id, 0xFC39);
        EXPECT_EQ(RoleData::Instance().PvpRoleId, 0);
    }

    // A failed re-login in a battle: the game-over dialog, no more attempts, connection closed.
    RoleData::Instance().get_RoleInfoResp()->setRoleCompetitionState(2);
    ASSERT_NE(Enter(BattleState::PVP, 9), nullptr);
    world_.mgr().OpenUI("ReconnectingPanel");
    receiver->OnFightLoginResp(0xFC02, nullptr, LoggedIn(20050));
    EXPECT_TRUE(check->isCancelReConnect);
    EXPECT_EQ(check->reconnectCount.load(), 1);
    EXPECT_TRUE(PanelOpen("SystemInfoPanel"));
    EXPECT_FALSE(PanelOpen("ReconnectingPanel"));
    EXPECT_TRUE(SyncPvpData::Instance().isFightEnd);
    EXPECT_FALSE(Client::PVPFightSocket().get_IsConnected());
    // The cancellation goes to the game server, whose connection is still up; the fight connection
    // was closed just before.
    EXPECT_TRUE(RunUntil([&] { return game.WaitFor(1, 0ms, 0xC003); }));
}

TEST_F(PvpReceiver, TheArenaStandingKeepsRanksPointsRecordsAndAwards) {
    game::LoadDataFormXML::Instance().LoadKuafuLevelConfig();
    receiver->OnQueryInfoResp(0xC010, nullptr, Make<game::QueryInfoResp>([](game::QueryInfoResp& r) {
                                  r.setResult(1);
                                  r.setWinTimes(12);
                                  r.setLoseTimes(4);
                                  r.setCompetitionValue(860);
                                  r.setCompetitionStage(3);
                                  r.setRankNum(77);
                                  // The stages are small numbers separated by commas. From
                                  // "3,5,x,300", 3 and 5 become entries, x is no number and 300
                                  // does not fit in a byte, so two parts are logged and skipped
                                  // while the rest still counts.
                                  r.setCompetitionAward("3,5,x,300");
                                  r.setStageAward(2);
                              }));
    // The later replies change this same object, so the checks further down read their effects
    // through base.
    const auto base = SyncPvpData::Instance().baseData;
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->militaryRank, 3);
    EXPECT_EQ(base->point, 860);
    EXPECT_EQ(base->win, 12);
    EXPECT_EQ(base->rankNum, 77);
    EXPECT_EQ(base->militartAwardDic, (std::map<uint8_t, bool>{{3, true}, {5, true}}));
    EXPECT_EQ(log_.Count("competitionAward part"), 2u);  // "x" and "300" skipped

    world_.mgr().OpenUI("MilitaryAwardPanel");
    // Opens the wait panel that the reply has to close; it must close for a stage that is not
    // held, too, or the player would be stuck behind it.
    game::NetDelayMgr::Instance().OpenLoadingUI();
    receiver->OnGetAwardResp(0xC016, nullptr, Make<game::GetAwardResp>([](auto& r) {
                                 r.setResult(1);
                                 // Only 3 and 5 are open for collection, so 9 matches nothing: it
                                 // is logged, and the award panel is not refreshed.
                                 r.setStage(9);
                             }));
    EXPECT_TRUE(log_.Contains("no this stage, stage: 9"));
    EXPECT_FALSE(PanelOpen("ReconnectingPanel"));
    EXPECT_EQ(Panel<game::MilitaryAwardPanel>("MilitaryAwardPanel")->refreshes, 0);
    receiver->OnGetAwardResp(0xC016, nullptr, Make<game::GetAwardResp>([](auto& r) {
                                 r.setResult(1);
                                 // A collected stage is removed from the map rather than set to
                                 // false, which leaves 3 alone, and the panel refreshes once.
                                 r.setStage(5);
                             }));
    EXPECT_EQ(base->militartAwardDic, (std::map<uint8_t, bool>{{3, true}}));
    EXPECT_EQ(Panel<game::MilitaryAwardPanel>("MilitaryAwardPanel")->refreshes, 1);

    // Points and stage are taken over as the new values, while the wins are counted on by one: 12
    // becomes 13 and the 4 losses stay.
    receiver->OnEndFightResp(0xC008, nullptr, Make<game::EndFightResp>([](game::EndFightResp& r) {
                                 r.setCompetitionValue(880);
                                 r.setCompetitionStage(4);
                                 r.setIsWin(1);
                                 r.setTargetRank(2);
                                 r.setTargetLevel(31);
                                 r.setTargetRoleName("Rival");
                             }));
    EXPECT_EQ(base->point, 880);
    EXPECT_EQ(base->militaryRank, 4);
    EXPECT_EQ(base->win, 13);
    EXPECT_EQ(base->lose, 4);
    EXPECT_TRUE(FightData::Instance().isPvpEnd);
    receiver->OnFightHistroyResp(0xC014, nullptr, Make<game::FightHistoryResp>([](game::FightHistoryResp& r) {
                                     r.setList({Make<game::FightHistoryRes>([](auto& h) {
                                         h.setRoleName("Old");
                                         h.setIsWin(0);
                                     })});
                                 }));
    const auto& records = SyncPvpData::Instance().recordDataList;
    // The fight that just ended made a record of its own, and the history adds to it: "Rival"
    // stays in front and "Old" follows.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->targetName, "Rival");
    EXPECT_TRUE(records[0]->isWin);
    EXPECT_EQ(records[0]->targetLevel, 31);
    EXPECT_EQ(records[1]->targetName, "Old");
    EXPECT_FALSE(records[1]->isWin);
    // A body of another record is logged and ignored.
    receiver->OnQueryInfoResp(0xC010, nullptr, std::make_shared<game::GetAwardResp>());
    EXPECT_TRUE(log_.Contains("body of another record"));
    // Compares the pointers: the standing was not replaced by an empty one built from the wrong
    // body.
    EXPECT_EQ(SyncPvpData::Instance().baseData, base);
}

TEST_F(PvpReceiver, LeavingByFightTypeAndTheCityReturn) {
    peers::GamePeer game;
    peers::GamePeer fight(FightServer());
    ASSERT_TRUE(ConnectGame(game));
    // What the game server must receive for each type, in this order. Types 9 and 16 send the city
    // request alone, 14 sends 0xC043 ahead of it, and 15 sends 0xAC0F in its place.
    struct Case {
        int type;
        std::vector<int32_t> sent;
    } cases[] = {{9, {0xAB04}}, {16, {0xAB04}}, {14, {0xC043, 0xAB04}}, {15, {0xAC0F}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Connected anew in each pass, since leaving the fight closes this socket.
        ASSERT_TRUE(game::testing::ConnectToPeer(Client::PVPFightSocket(), fight.port(), [this] { Frame(); }));
        ASSERT_NE(Enter(BattleState::PVP, c.type), nullptr);
        world_.mgr().OpenUI("FightPanel");
        SyncPvpData::Instance().isFightEnd = false;
        const size_t before = game.received().size();
        receiver->OnQuitPvpFightResp(0xFC40, nullptr, Make<game::PlayerQuitGameResp>([](auto& r) { r.setResult(1); }));
        EXPECT_TRUE(SyncPvpData::Instance().isFightEnd);
        EXPECT_FALSE(Client::PVPFightSocket().get_IsConnected());
        EXPECT_TRUE(FightMain::s_instance()->get_m_bFightingIsPausing());
        EXPECT_FALSE(PanelOpen("FightPanel"));
        ASSERT_TRUE(game.WaitFor(before + c.sent.size(), 5s));
        const auto ids = Ids(game.received());
        // Compares the messages since the start of the pass as a whole, so a wrong order or an
        // additional request fails too.
        EXPECT_EQ(std::vector<int32_t>(ids.begin() + before, ids.end()), c.sent);
        world_.mgr().CloseUI("ReconnectingPanel");
        // Drops the request held for sending again, so that one pass does not carry it into the
        // next.
        Client::CancelReSendMessage();
        Leave();
    }
    // The city return: result 1 joins the city; another shows its error and closes the wait panel.
    const size_t before = game.received().size();
    receiver->OnReBackMainSceneResp(0xC022, nullptr, Make<game::ReCityFightResp>([](auto& r) { r.setResult(1); }));
    ASSERT_TRUE(game.WaitFor(before + 1, 5s));
    EXPECT_EQ(game.received().back().id, 0xAB04);
    Client::CancelReSendMessage();
    world_.mgr().CloseUI("ReconnectingPanel");
    receiver->OnReBackMainSceneResp(0xC022, nullptr, Make<game::ReCityFightResp>([](auto& r) { r.setResult(20060); }));
    world_.Step();
    EXPECT_FALSE(PanelOpen("ReconnectingPanel"));
    EXPECT_TRUE(log_.Contains("20060"));
    // The refused return sent nothing: the count still includes only the one request of the
    // successful return.
    EXPECT_EQ(game.received().size(), before + 1);
}

// A won real-time arena fight to its card prize: the arena's end (0xC008) with the card prize,
// the game over, the result screen 3.0 s later with both players, their offices and five heads
// a side; a tap shows the point gain, a second the card prize.
TEST_F(PvpReceiver, AWonArenaFightEndsOnTheResultScreenAndItsCardPrize) {
    ASSERT_TRUE(testsupport::LoadTables({
             &game::LoadDataFormXML::LoadTextConfig, &game::LoadDataFormXML::LoadFixedTextConfig,
             &game::LoadDataFormXML::LoadKuafuLevelConfig, &game::LoadDataFormXML::LoadPropInfoConfig}));
    peers::GamePeer game;
    peers::GamePeer fight(FightServer());
    PlayToTheCountDown(game, fight);
    // The card prize arrives on the game connection before the fight is over, so it has to be kept
    // until the result screen has been tapped through.
    Push(game, 0xC008, Make<game::EndFightResp>([](game::EndFightResp& r) {
             r.setIsWin(1);
             auto card = std::make_shared<game::BattlePrize>();
             card->setNo("38100001");
             card->setNum(1);
             r.setFpPrizeNum(1);
             r.setFpPrize({card});
         }));
    // The two messages travel over different connections, which gives them no common order.
    // Waiting here makes sure the prize is stored before the game over is pushed.
    ASSERT_TRUE(RunUntil([] { return !SyncPvpData::Instance().cardPrize.empty(); }));
    Push(fight, 0xFC30, Make<game::GameOverResp>([](game::GameOverResp& r) {
             r.setResult(1);
             r.setCount(2);
             r.setGameOverInfos({Make<game::GameOverInfo>([](auto& i) {
                                     i.setTemRoleId(kRival);
                                     i.setPoint(12);
                                 }),
                                 Make<game::GameOverInfo>([](auto& i) {
                                     i.setTemRoleId(kLocal);
                                     i.setWinner(1);
                                     i.setPoint(12);
                                 })});
         }));
    ASSERT_TRUE(RunUntil([&] { return PanelOpen("PvpResultPanel"); }));
    // One more frame after the panel opens, before its labels and grids are read.
    world_.Step();
    const std::string real = "UI Root/Camera/PvpResultPanel/RealPanel/";
    EXPECT_EQ(world_.LabelText(real + "FightResult/Enemy/LabelName"), "Rival");
    EXPECT_EQ(world_.LabelText(real + "FightResult/Self/LabelOffice"), "青铜");
    EXPECT_EQ(world_.LabelText(real + "FightResult/Enemy/LabelOffice"), "青铜");
    for (const char* side : {"Self", "Enemy"}) {
        engine::GameObject* grid = world_.FindAny(real + "FightResult/" + side + "/Grid");
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->transform()->childCount(), 5) << side;
    }
    // The first tap only turns the page. Both entries carry 12 points, so the sign comes from the
    // outcome: +12 for the winning local player, -12 for the rival.
    ASSERT_TRUE(world_.Tap("UI Root/Camera/PvpResultPanel/Texture"));
    EXPECT_EQ(world_.LabelText(real + "RankShow/Left/LabelUp"), "+12");
    EXPECT_EQ(world_.LabelText(real + "RankShow/Right/LabelDown"), "-12");
    // The second tap closes the result screen and hands over to the card panel, which must hold
    // the one prize stored from 0xC008.
    ASSERT_TRUE(world_.Tap("UI Root/Camera/PvpResultPanel/Texture"));
    EXPECT_FALSE(PanelOpen("PvpResultPanel"));
    ASSERT_TRUE(PanelOpen("SnatchResultPanel"));
    game::SnatchResultPanel* cards = game::SnatchResultPanel::Instance();
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->singleCardPrizeList.size(), 1u);
    EXPECT_EQ(cards->singleCardPrizeList[0]->getNo(), "38100001");
}

}  // namespace
}  // namespace rtfight::pvp_msg_receiver_test
