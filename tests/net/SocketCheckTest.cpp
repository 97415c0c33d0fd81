// The connection supervisor against the local game and fight peers, on the test world's frame
// clock (game time) and the connections' test clock (heartbeat and notice ages): stopped
// heartbeats, reconnection cycles and their budget, hung connects, the reconnection notice, the
// fight cycle with its battle freeze and log-in, the retry dialog and the wait panel's give-up.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "battle/flow/FightMain.h"
#include "bridge/DataCollectionManager.h"
#include "uibase/NetDelayMgr.h"
#include "model/RoleData.h"
#include "model/SyncPvpData.h"
#include "net/records/AccountRecords.h"
#include "net/Client.h"
#include "net/GlobalConfig.h"
#include "net/NetworkTimeManager.h"
#include "protocol/connection/SocketCheck.h"
#include "peers/GamePeer.h"
#include "platform/engine/PlayerPrefs.h"
#include "startup/GlobalData.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "uibase/ReconnectingPanel.h"

namespace socket_check_test {

namespace {

using namespace game;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

constexpr int32_t kNotice = 0xFFFA;
constexpr int32_t kFightLogin = 0xFC01;
constexpr int32_t kCancelMatching = 0xC003;
constexpr const char* kInfo = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/";
constexpr int64_t kStart = 1'800'000'000'000;  // the connections' clock at the start, ms

std::atomic<int64_t> g_nowMs{kStart};
int64_t TestNow() {
    return g_nowMs.load();
}
int32_t RoleSeven() {
    return 7;
}

peers::GamePeer::Options Server(const char* name, bool accept = true) {
    peers::GamePeer::Options o;
    o.serverName = name;
    o.accept = accept;
    return o;
}

// A port nobody listens on: a peer's port after the peer has gone.
int32_t ClosedPort() {
    peers::GamePeer gone;
    return gone.port();
}

engine::testing::World::Options TenFramesASecond() {
    engine::testing::World::Options o;
    o.frameTime = 0.1f;
    return o;
}

class SocketCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::set_isDebugBuild(true);
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        for (const auto& table : LoadDataFormXML::FirstTables()) {
            if (table.table == "Text") {
                ASSERT_TRUE(LoadDataFormXML::Instance().Run(table));
            }
        }
        RoleData::Instance().Clear();
        RoleData::Instance().set_CurrentBattleState(RoleData::BattleState::None);
        Client::SetRoleIdSource(nullptr);  // role 0: no heartbeats
        GlobalData::Reset();
        SyncPvpData::Reset();
        ResetConnections();
        Client::GameSocket().setCryptoType(0);
        GlobalConfig::GAME_SERVER_SEQUENCEID = 0;
        DataCollectionManager::Instance().dic.clear();
        g_nowMs = kStart;
        UnitySocket::SetLocalClock(&TestNow);
        check = engine::GameObject::Create("SocketCheck")->AddComponent<SocketCheck>();
        // Whether the wait panel was open at any point, even when a fast connect closed it again
        // within the frame.
        world.mgr().m_OnPanelDepthChanged += engine::Delegate<void()>(this, [this] {
            if (world.mgr().GetOpenUI("ReconnectingPanel")) waitPanelShown = true;
        });
    }
    void TearDown() override {
        for (UnitySocket* s : {&Client::GameSocket(), &Client::PVPFightSocket()}) {
            s->DisconnectNow();
            s->WaitForCompletions();
        }
        ResetConnections();
        Client::GameSocket().setCryptoType(99);
        Client::NetMessageDispather().Clear();
        UnitySocket::SetLocalClock(nullptr);
        Client::SetRoleIdSource(nullptr);
        RoleData::Instance().Clear();
        RoleData::Instance().set_CurrentBattleState(RoleData::BattleState::None);
        GlobalData::Reset();
        SyncPvpData::Reset();
        XmlFile::Reset();
        ReconnectingPanel::reportGameSocketError = nullptr;
        ReconnectingPanel::reportFightSocketError = nullptr;
        ReconnectingPanel::isPvpBattleRunning = nullptr;
    }
    static void ResetConnections() {
        for (UnitySocket* s : {&Client::GameSocket(), &Client::PVPFightSocket()}) {
            s->_isTryConnecting = false;
            s->_isKickedOut = false;
            s->isSendReconnect = false;
            s->_lastReceiveTime = 0;
            s->_tryConnectMaxNum = GlobalConfig::NETWORK_RECONNECT_MAX_NUM;
            s->set_AwakeFrame(false);
            s->setConnectTimeOut(8000ms);
        }
    }

    // Waits (bounded, wall time: these are real sockets) for the condition, without frames.
    static bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5s) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Steps frames, letting the sockets work between them, until the condition holds.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            world.Step();
            std::this_thread::sleep_for(2ms);
        }
        return condition();
    }
    static bool Connect(UnitySocket& socket, peers::GamePeer& peer) {
        socket.SocketInit("127.0.0.1", peer.port(), nullptr);
        return peer.WaitForClient(5s) && Eventually([&] { return socket._isConn.load(); });
    }
    static void SaveGameServer(const std::string& ip, int32_t port) {
        engine::PlayerPrefs::SetString(SocketCheck::kLastIP, ip);
        engine::PlayerPrefs::SetString(SocketCheck::kLastPort, std::to_string(port));
    }
    static void SaveFightServer(int32_t port, std::string ticket = "T-42") {
        auto& pvp = SyncPvpData::Instance();
        pvp.lastLoginIp = "127.0.0.1";
        pvp.lastLoginPort = std::to_string(port);
        pvp.lastLoginUuid = std::move(ticket);
    }
    bool GameErrorPending() {
        std::lock_guard guard(check->gameLock);
        return check->bGameShowError;
    }
    bool FightErrorPending() {
        std::lock_guard guard(check->pvpFightLock);
        return check->bFightShowError;
    }
    // A connection reported an error (its peer dropped it): the next frame acts on it.
    void LoseGame(peers::GamePeer& peer) {
        peer.Drop();
        ASSERT_TRUE(Eventually([&] { return GameErrorPending(); }));
    }
    void LoseFight(peers::GamePeer& peer) {
        peer.Drop();
        ASSERT_TRUE(Eventually([&] { return FightErrorPending(); }));
    }
    size_t Attempts(int32_t port) const {
        return log.Count("start to connect: 127.0.0.1:" + std::to_string(port));
    }
    size_t Received(const peers::GamePeer& peer, int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    bool DialogOpen() const { return world.mgr().GetOpenUI("SystemInfoPanel") != nullptr; }
    std::string DialogText() const { return world.LabelText(std::string(kInfo) + "LabelContent"); }
    std::string DialogCaption() const { return world.LabelText(std::string(kInfo) + "ButtonEnter/Label"); }
    ReconnectingPanel* WaitPanel() const {
        engine::Transform* panel = world.mgr().GetOpenUI("ReconnectingPanel");
        return panel ? panel->gameObject()->GetComponent<ReconnectingPanel>() : nullptr;
    }
    static std::string Text(const char* key) { return XmlFile::Instance().GetText(key); }
    FightMain* StartBattle(RoleData::BattleState kind) {
        RoleData::Instance().set_CurrentBattleState(kind);
        return engine::GameObject::Create("FightMain")->AddComponent<FightMain>();
    }

    game::testing::PanelWorld world{TenFramesASecond()};
    testsupport::LogCapture log;
    SocketCheck* check = nullptr;
    bool waitPanelShown = false;
};

// ---- stopped heartbeat --------------------------------------------------------------------

TEST_F(SocketCheckTest, WithNoHeartbeatReplyEverTheStoppedHeartbeatTestNeverFires) {
    peers::GamePeer game;
    ASSERT_TRUE(Connect(Client::GameSocket(), game));
    SaveGameServer("127.0.0.1", game.port());
    g_nowMs += 3600'000;  // an hour without a reply
    world.Step(3);
    EXPECT_FALSE(check->allowTryConnect());
    EXPECT_TRUE(Client::GameSocket().get_IsConnected());
    EXPECT_EQ(game.connectionsAccepted(), 1u);
}

// Heartbeat replies stamp the receive time on a pool thread while the main thread holds the test
// off for a new cycle and then logs out: no hold lands on a cleared time (it would read as a reply
// from 1970 and drop the next connection at once), and once the time is cleared a late reply of
// the ended session no longer stamps it.
TEST_F(SocketCheckTest, StampsFromThePoolWhileTheMainThreadPostponesAndResetsAreNeverLost) {
    UnitySocket& game = Client::GameSocket();
    game._lastReceiveTime = kStart;
    std::atomic<bool> stop{false};
    std::atomic<int64_t> stamps{0};
    std::thread pool([&] {
        while (!stop) {
            game.StampReceiveTime();
            ++stamps;
        }
    });
    while (stamps < 100) std::this_thread::yield();
    for (int i = 0; i < 200; ++i) {
        game.PostponeReceiveTime(8'000);
        const int64_t seen = game._lastReceiveTime.load();
        EXPECT_TRUE(seen == kStart || (seen > kStart && (seen - kStart) % 8'000 == 0)) << seen;
    }
    game.ResetReceiveTime();
    game.PostponeReceiveTime(8'000);
    const int64_t after = stamps.load();
    while (stamps < after + 100) std::this_thread::yield();
    stop = true;
    pool.join();
    EXPECT_EQ(game._lastReceiveTime.load(), 0);
    game.MarkReceivedNow();  // the reconnection reply
    EXPECT_EQ(game._lastReceiveTime.load(), kStart);
}

TEST_F(SocketCheckTest, RepliesStoppedFor25SecondsDropAndReconnectTheGameConnection) {
    peers::GamePeer game;
    ASSERT_TRUE(Connect(Client::GameSocket(), game));
    SaveGameServer("127.0.0.1", game.port());
    Client::GameSocket()._lastReceiveTime = kStart;  // a reply came
    g_nowMs = kStart + 24'900;
    world.Step();
    EXPECT_TRUE(Client::GameSocket().get_IsConnected());
    EXPECT_EQ(game.connectionsAccepted(), 1u);
    g_nowMs = kStart + 25'000;
    EXPECT_TRUE(check->allowTryConnect());
    world.Step();
    // A new cycle holds the test off for 8 s per attempt, and times the disconnection.
    EXPECT_EQ(Client::GameSocket()._lastReceiveTime.load(), kStart + 16'000);
    EXPECT_EQ(DataCollectionManager::Instance().dic.count(DataCollectType::DIS_CONNECT), 1u);
    ASSERT_TRUE(game.WaitFor(1, 5s, kNotice));
    EXPECT_EQ(game.connectionsAccepted(), 2u);
    EXPECT_EQ(Client::GameSocket()._tryConnectMaxNum.load(), GlobalConfig::NETWORK_RECONNECT_MAX_NUM - 1);
}

TEST_F(SocketCheckTest, WhileTheApplicationIsPausedAStoppedHeartbeatStartsNoCycle) {
    peers::GamePeer game;
    ASSERT_TRUE(Connect(Client::GameSocket(), game));
    SaveGameServer("127.0.0.1", game.port());
    Client::GameSocket()._lastReceiveTime = kStart;
    Client::GameSocket().set_AwakeFrame(true);
    g_nowMs = kStart + 60'000;
    world.Step(3);
    EXPECT_TRUE(Client::GameSocket().get_IsConnected());
    EXPECT_EQ(Client::GameSocket()._tryConnectMaxNum.load(), GlobalConfig::NETWORK_RECONNECT_MAX_NUM);
    EXPECT_EQ(game.connectionsAccepted(), 1u);
}

// ---- game cycle ----------------------------------------------------------------------------

TEST_F(SocketCheckTest, OnTheLogInScreenAnErrorOnlyShowsTheNoticeAndMakesNoAttempt) {
    peers::GamePeer game;
    ASSERT_TRUE(Connect(Client::GameSocket(), game));
    SaveGameServer("127.0.0.1", game.port());
    GlobalData::m_LoginType = LoginType::LoginOne;
    LoseGame(game);
    world.Step();
    // With no handler and no caption the notice shows as a floating tip.
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"),
              Text("login_15"));
    EXPECT_FALSE(Client::GameSocket()._isTryConnecting);
    EXPECT_EQ(Client::GameSocket()._tryConnectMaxNum.load(), GlobalConfig::NETWORK_RECONNECT_MAX_NUM);
    world.Step(3);
    EXPECT_EQ(Attempts(game.port()), 1u);  // only the first connect
    EXPECT_EQ(game.connectionsAccepted(), 1u);
}

TEST_F(SocketCheckTest,
       ADroppedGameConnectionReconnectsToTheSavedServerAndAnUnansweredNoticeEndsInTheDialog) {
    peers::GamePeer game;
    ASSERT_TRUE(Connect(Client::GameSocket(), game));
    // The saved server, by host name: the log-in screen saved it so.
    SaveGameServer("localhost", game.port());
    FightMain* battle = StartBattle(RoleData::BattleState::PVE);
    LoseGame(game);
    world.Step();
    // The wait panel shows at once (until the connect completes); the battle is paused.
    EXPECT_TRUE(waitPanelShown);
    EXPECT_TRUE(battle->get_m_bFightingIsPausing());
    EXPECT_TRUE(log.Contains("start to connect: localhost:" + std::to_string(game.port())));
    // The new connection announces itself with the reconnection notice (a game head only).
    ASSERT_TRUE(game.WaitFor(1, 5s, kNotice));
    EXPECT_EQ(game.connectionsAccepted(), 2u);
    EXPECT_EQ(
        game.received().back().wire,
        (Bytes{/*length*/ 0,   0, 0, 24, /*version*/ 0, 0, 2, 0, /*role*/ 0, 0, 0,    0,
               /*gate*/ 0,     0, 0, 1,
               /*sequence*/ 0, 0, 0, 0,  /*scene*/ 0,   0, 0, 1, /*id*/ 0,   0, 0xFF, 0xFA}));
    ASSERT_TRUE(StepUntil([&] { return WaitPanel() == nullptr; }));  // the connect completed
    // Unanswered for 8.9 s: still waiting; at 9 s the connection closes and the dialog shows.
    int64_t sent = Client::GameSocket().sendReconnectTime;
    g_nowMs = sent + 8'900;
    world.Step();
    EXPECT_TRUE(Client::GameSocket().get_IsConnected());
    EXPECT_FALSE(DialogOpen());
    g_nowMs = sent + 9'000;
    world.Step();
    EXPECT_TRUE(Eventually([&] { return !game.HasClient(); }));
    EXPECT_FALSE(Client::GameSocket().isSendReconnect);
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogText(), Text("string_5"));
    EXPECT_EQ(DialogCaption(), Text("enter"));
    EXPECT_FALSE(world.IsVisible(std::string(kInfo) + "ButtonCancel"));
    EXPECT_EQ(WaitPanel(), nullptr);
}

TEST_F(SocketCheckTest, AgainstARefusingServerACycleMakesTwoAttemptsThenTheDialogWhoseButtonStartsTwoMore) {
    peers::GamePeer game;
    ASSERT_TRUE(Connect(Client::GameSocket(), game));
    int32_t refused = ClosedPort();
    SaveGameServer("127.0.0.1", refused);
    LoseGame(game);
    // Each attempt is started by the error of the one before.
    ASSERT_TRUE(StepUntil([&] { return DialogOpen(); }));
    EXPECT_EQ(Attempts(refused), 2u);
    EXPECT_EQ(log.Count("Network connected error."), 2u);
    EXPECT_EQ(DialogText(), Text("string_5"));
    EXPECT_EQ(WaitPanel(), nullptr);
    world.Step(20);
    EXPECT_EQ(Attempts(refused), 2u);  // the dialog waits for the player
    ASSERT_TRUE(world.Tap(std::string(kInfo) + "ButtonEnter"));
    ASSERT_TRUE(StepUntil([&] { return DialogOpen(); }));
    EXPECT_EQ(Attempts(refused), 4u);
    EXPECT_TRUE(check->bGameShowDialog);  // open again for the game connection
}

TEST_F(SocketCheckTest, AConnectThatNeverCompletesIsAbandonedAfterEightSecondsOfGameTimeAsOneAttempt) {
    peers::GamePeer game;
    ASSERT_TRUE(Connect(Client::GameSocket(), game));
    peers::GamePeer hung(Server("GameServer", /*accept=*/false));
    // The first connection fills the silent server's backlog; later connects stay pending.
    UnitySocket filler("GameServer", 0);
    filler.setConnectTimeOut(0ms);
    filler.SocketInit("127.0.0.1", hung.port(), nullptr);
    ASSERT_TRUE(Eventually([&] { return filler.BeginConnectIsBack.load(); }));
    SaveGameServer("127.0.0.1", hung.port());
    // Attempts of the supervisor, the filler's connect aside.
    auto attempts = [&, filled = Attempts(hung.port())] { return Attempts(hung.port()) - filled; };
    // The connection's own wall-clock time-out must not also end the supervisor's attempt.
    Client::GameSocket().setConnectTimeOut(50ms);
    LoseGame(game);
    world.Step();
    ASSERT_EQ(attempts(), 1u);
    // The wait panel shows at once and never gives up by itself.
    ReconnectingPanel* wait = WaitPanel();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->delayTime, 0.0f);
    EXPECT_EQ(wait->autoCloseTime, 0.0f);
    std::this_thread::sleep_for(200ms);
    world.Step(78);  // 7.9 s of game time since the attempt
    EXPECT_FALSE(log.Contains("connect time out"));
    EXPECT_FALSE(log.Contains("Connect server timeout!"));
    EXPECT_EQ(attempts(), 1u);
    EXPECT_EQ(Client::GameSocket().getConnectTimeOut(), 50ms);  // restored after the attempt
    // Past 8 s: reported once; the next frame starts the second attempt.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Connect server timeout!"); }, 5));
    EXPECT_EQ(log.Count("Connect server timeout! 127.0.0.1: " + std::to_string(hung.port())), 1u);
    EXPECT_EQ(attempts(), 1u);
    world.Step();
    EXPECT_EQ(attempts(), 2u);
    EXPECT_EQ(Client::GameSocket()._tryConnectMaxNum.load(), 0);
    ASSERT_TRUE(StepUntil([&] { return log.Count("Connect server timeout!") == 2; }, 90));
    world.Step();
    EXPECT_TRUE(DialogOpen());
    EXPECT_EQ(attempts(), 2u);
    filler.DisconnectNow();
    filler.WaitForCompletions();
}

TEST_F(SocketCheckTest, AnErrorRaisedWhileUpdateHoldsTheGameLockReentersWithoutDeadlock) {
    peers::GamePeer game;
    ASSERT_TRUE(Connect(Client::GameSocket(), game));
    engine::PlayerPrefs::SetString(SocketCheck::kLastIP, "127.0.0.1");
    engine::PlayerPrefs::SetString(SocketCheck::kLastPort, "70000");  // fails at once, on this thread
    LoseGame(game);
    world.Step();
    EXPECT_EQ(log.Count("port out of range: 70000"), 1u);
    EXPECT_TRUE(GameErrorPending());  // kept for the next frame
    world.Step();
    EXPECT_EQ(log.Count("port out of range: 70000"), 2u);
    world.Step();
    EXPECT_TRUE(DialogOpen());
    EXPECT_EQ(log.Count("port out of range"), 2u);
}

TEST_F(SocketCheckTest, AKickedOutPlayerIsReconnectedOnNeitherConnection) {
    peers::GamePeer game;
    peers::GamePeer fight(Server("PVPServer"));
    ASSERT_TRUE(Connect(Client::GameSocket(), game));
    ASSERT_TRUE(Connect(Client::PVPFightSocket(), fight));
    SaveGameServer("127.0.0.1", game.port());
    SaveFightServer(fight.port());
    RoleData::Instance().isConnectFight = true;
    Client::GameSocket()._isKickedOut = true;
    LoseGame(game);
    LoseFight(fight);
    world.Step(5);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(game.connectionsAccepted(), 1u);
    EXPECT_EQ(fight.connectionsAccepted(), 1u);
    EXPECT_FALSE(RoleData::Instance().isFightReconnect);
    EXPECT_EQ(WaitPanel(), nullptr);
    EXPECT_FALSE(DialogOpen());
}

// ---- fight cycle ---------------------------------------------------------------------------

TEST_F(SocketCheckTest, AFightConnectionLostAfterTheFightEndedIsLeftClosed) {
    peers::GamePeer fight(Server("PVPServer"));
    ASSERT_TRUE(Connect(Client::PVPFightSocket(), fight));
    SaveFightServer(fight.port());
    RoleData::Instance().isConnectFight = true;
    SyncPvpData::Instance().isFightEnd = true;
    LoseFight(fight);
    world.Step(3);
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(SyncPvpData::Instance().isFightEnd);
    EXPECT_EQ(fight.connectionsAccepted(), 1u);
    EXPECT_EQ(WaitPanel(), nullptr);
}

TEST_F(SocketCheckTest, AFightConnectionLostWhileMatchingCancelsTheMatching) {
    peers::GamePeer game;
    peers::GamePeer fight(Server("PVPServer"));
    ASSERT_TRUE(Connect(Client::GameSocket(), game));
    ASSERT_TRUE(Connect(Client::PVPFightSocket(), fight));
    SaveFightServer(fight.port());
    // The matching panel is open (its screen is not built here: an object of its name, listed
    // as open, stands for it).
    auto* matching = engine::GameObject::Create("MatchingPanel");
    matching->transform()->SetParent(world.camera(), false);
    world.mgr().allOpendUIList.push_back(engine::Ref<engine::Transform>(matching->transform()));
    LoseFight(fight);
    world.Step();
    EXPECT_EQ(world.mgr().GetOpenUI("MatchingPanel"), nullptr);
    EXPECT_EQ(world.Find("UI Root/Camera/MatchingPanel"), nullptr);
    ASSERT_TRUE(game.WaitFor(1, 5s, kCancelMatching));
    // Head only: /*length*/ 24, then the game head with the id 0xC003.
    EXPECT_EQ(game.received().back().wire, (Bytes{0, 0, 0, 24, 0, 0, 2, 0, 0, 0, 0, 0, 0,    0,
                                                  0, 1, 0, 0,  0, 0, 0, 0, 0, 1, 0, 0, 0xC0, 0x03}));
    EXPECT_EQ(log.Count("fight socket disconnect!"), 1u);
    EXPECT_EQ(fight.connectionsAccepted(), 1u);
    EXPECT_EQ(WaitPanel(), nullptr);
}

TEST_F(SocketCheckTest, AFightConnectionLostInAFightFreezesTheBattleAndLogsBackInWithTheTicket) {
    peers::GamePeer fight(Server("PVPServer"));
    Client::SetRoleIdSource(&RoleSeven);
    auto login = std::make_shared<UserLoginResp>();
    login->setRoleId(7);
    RoleData::Instance().set_UserData(login);
    ASSERT_TRUE(Connect(Client::PVPFightSocket(), fight));
    SaveFightServer(fight.port(), "T-42");
    RoleData::Instance().isConnectFight = true;
    FightMain* battle = StartBattle(RoleData::BattleState::PVP);
    auto* clock = engine::GameObject::Create("MessageReceiver")->AddComponent<NetworkTimeManager>();
    clock->Init();
    LoseFight(fight);
    world.Step();
    EXPECT_TRUE(waitPanelShown);
    EXPECT_FALSE(clock->IsRunning());
    EXPECT_TRUE(RoleData::Instance().isFightReconnect);
    EXPECT_FALSE(battle->getBattleWarriors().IsSendPosOnPvp());
    EXPECT_FALSE(battle->getBattleWarriors().IsPosSyncOnPvp());
    EXPECT_TRUE(battle->get_m_bFightingIsPausing());
    ASSERT_TRUE(fight.WaitFor(1, 5s, kFightLogin));
    EXPECT_EQ(fight.connectionsAccepted(), 2u);
    Bytes wire;
    for (const auto& r : fight.received())
        if (r.id == kFightLogin) wire = r.wire;
    EXPECT_EQ(wire, (Bytes{/*length*/ 0,
                           0,
                           0,
                           19,
                           /*id*/ 0,
                           0,
                           0xFC,
                           0x01,
                           /*role*/ 0,
                           0,
                           0,
                           7,
                           /*roleId*/ 0,
                           0,
                           0,
                           7,
                           /*uuid*/ 0,
                           4,
                           'T',
                           '-',
                           '4',
                           '2',
                           /*reconnect*/ 1}));
    ASSERT_TRUE(Eventually([&] { return check->reconnectCount == 0; }));
    // The ticket reaches the fight server and no log line.
    EXPECT_EQ(log.Count("LastFightUuid: "), 1u);
    EXPECT_EQ(log.Count("T-42"), 0u);
}

TEST_F(SocketCheckTest, AnExhaustedFightCycleEndsQuietlyWhenCancelledElseWithTheDialog) {
    for (bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "not cancelled");
        peers::GamePeer fight(Server("PVPServer"));
        ASSERT_TRUE(Connect(Client::PVPFightSocket(), fight));
        int32_t refused = ClosedPort();
        SaveFightServer(refused);
        RoleData::Instance().isConnectFight = true;
        check->isCancelReConnect = cancelled;
        size_t before = Attempts(refused);
        LoseFight(fight);
        // The count is reset when the cycle ends.
        ASSERT_TRUE(StepUntil([&] { return Attempts(refused) == before + 2 && check->reconnectCount == 0; }));
        world.Step(3);
        EXPECT_EQ(Attempts(refused), before + 2);
        EXPECT_EQ(check->reconnectCount.load(), 0);
        EXPECT_FALSE(check->isCancelReConnect);
        EXPECT_EQ(DialogOpen(), !cancelled);
        EXPECT_EQ(check->bFightShowDialog, !cancelled);
        if (!cancelled) {
            EXPECT_EQ(DialogText(), Text("string_5"));
            ASSERT_TRUE(world.Tap(std::string(kInfo) + "ButtonEnter"));
            ASSERT_TRUE(StepUntil([&] { return DialogOpen(); }));
            EXPECT_EQ(Attempts(refused), before + 4);
        }
    }
}

// ---- the wait panel's give-up -------------------------------------------------------------

TEST_F(SocketCheckTest, TheWaitPanelsGiveUpClosesTheGameConnectionAndInAPvpBattleTheFightConnection) {
    for (auto kind : {RoleData::BattleState::PVE, RoleData::BattleState::PVP}) {
        bool pvp = kind == RoleData::BattleState::PVP;
        SCOPED_TRACE(pvp ? "PVP" : "PVE");
        peers::GamePeer game;
        peers::GamePeer fight(Server("PVPServer"));
        ASSERT_TRUE(Connect(Client::GameSocket(), game));
        ASSERT_TRUE(Connect(Client::PVPFightSocket(), fight));
        SaveGameServer("127.0.0.1", game.port());
        SaveFightServer(fight.port());
        RoleData::Instance().isConnectFight = true;
        FightMain* battle = StartBattle(kind);
        NetDelayMgr::Instance().OpenLoadingUI();  // a request waits for its reply
        world.Step(150);                          // 15 s: still waiting
        EXPECT_TRUE(game.HasClient());
        ASSERT_TRUE(StepUntil([&] { return game.connectionsAccepted() == 2; }, 40));
        ASSERT_TRUE(game.WaitFor(1, 5s, kNotice));
        EXPECT_TRUE(log.Contains("Send data to gameserver time out"));
        if (pvp) {
            ASSERT_TRUE(StepUntil([&] { return fight.connectionsAccepted() == 2; }));
            EXPECT_TRUE(log.Contains("Send data to pvpfightserver time out"));
        } else {
            std::this_thread::sleep_for(100ms);
            EXPECT_EQ(fight.connectionsAccepted(), 1u);
            EXPECT_TRUE(fight.HasClient());
        }
        for (UnitySocket* s : {&Client::GameSocket(), &Client::PVPFightSocket()}) {
            s->DisconnectNow();
            s->WaitForCompletions();
        }
        engine::DestroyImmediate(battle->gameObject());
        world.mgr().CloseUI("ReconnectingPanel");
        world.Step();
        ResetConnections();
        RoleData::Instance().isFightReconnect = false;
        check->reconnectCount = 0;
        log.Clear();
    }
}

TEST_F(SocketCheckTest, AfterTheSupervisorIsGoneItsListenersChangeNothing) {
    peers::GamePeer game;
    ASSERT_TRUE(Connect(Client::GameSocket(), game));
    SaveGameServer("127.0.0.1", game.port());
    engine::DestroyImmediate(check->gameObject());
    std::atomic<int> errors{0};
    Client::GameSocket().add_OnErrorEvent(UnitySocket::OnErrorHandler(&errors, [&errors] { ++errors; }));
    game.Drop();
    ASSERT_TRUE(Eventually([&] { return errors == 1; }));
    world.Step(3);
    EXPECT_FALSE(Client::GameSocket()._isTryConnecting);
    EXPECT_EQ(game.connectionsAccepted(), 1u);
    Client::GameSocket().remove_OnErrorEvent(UnitySocket::OnErrorHandler(&errors, [] {}));
}

// A world without supervisor after one that had it (a test after a road test, or the first scene
// torn down): the wait panel's give-up no longer reports into the connections, so a reply that is
// merely slow still arrives on the connection it was asked on.
TEST_F(SocketCheckTest, AfterTheSupervisorIsGoneTheWaitPanelsGiveUpLeavesTheConnectionOpen) {
    peers::GamePeer game;
    ASSERT_TRUE(Connect(Client::GameSocket(), game));
    SaveGameServer("127.0.0.1", game.port());
    // A second supervisor stands down; its going leaves the first one's give-up in place.
    engine::DestroyImmediate(engine::GameObject::Create("Second")->AddComponent<SocketCheck>()->gameObject());
    EXPECT_TRUE(static_cast<bool>(ReconnectingPanel::reportGameSocketError));
    engine::DestroyImmediate(check->gameObject());
    NetDelayMgr::Instance().OpenLoadingUI();
    world.Step(170);  // 17 s: the panel has given up
    EXPECT_EQ(WaitPanel(), nullptr);
    EXPECT_FALSE(log.Contains("Send data to gameserver time out"));
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(game.HasClient());
    EXPECT_EQ(game.connectionsAccepted(), 1u);
    EXPECT_TRUE(Client::GameSocket()._isConn.load());
}

}  // namespace
}  // namespace socket_check_test
