// The log-in queue against the game peer on the test clock: the window opened by the first
// queue reply, the waited time, a query every 3 s with the account, the release by the flag
// and the roles that follow, a refusal, the leave button, and a window without its screen.
#include "LoginFixture.h"

#include "login/CreateSelectRoleMgr.h"
#include "login/LoginQueuePanel.h"
#include "peers/GamePeer.h"
#include "support/LogCapture.h"

namespace logintest::login_queue_test {
namespace {

using game::LoginQueuePanel;
constexpr const char* kQueue = "UI Root/Camera/LoginQueuePanel/Info/";

size_t Queries(const peers::GamePeer& peer) {
    size_t n = 0;
    for (const auto& r : peer.received()) n += r.id == 0xA011;
    return n;
}

std::string Seconds(int minutes, int seconds) {
    return (minutes ? std::to_string(minutes) + Text("time_minute") : std::string()) + std::to_string(seconds) +
           Text("time_second");
}

class Queue : public LoginTest {
protected:
    // Signs in on server "7" of the peer, whose verification answer is the queue at 12.
    void Enter(peers::GamePeer& peer) {
        peer.OnMessage(0xA001, 0xA012, peers::QueueAt(12));
        peer.OnMessage(0xA011, 0xA012, peers::QueueAt(7));
        SetServers({Server("7", 0, 0, 1, 1, peer.port())});
        ASSERT_TRUE(Open());
        SignIn(peers::LoginAnswer("2", "u-queue", "s", ""));
        ASSERT_TRUE(RealTimeUntil([] { return LoginQueuePanel::Instance() != nullptr; }));
    }
    // Advances the test clock and lets the peer's answers to what went out come back.
    void AdvanceAndSettle(float seconds, peers::GamePeer& peer, size_t queries) {
        world.Advance(seconds);
        ASSERT_TRUE(RealTimeUntil([&] { return Queries(peer) >= queries; }));
        engine::Time::set_timeScale(0.0f);  // the reply's frames must not move the clock
        world.Step(5);
        std::this_thread::sleep_for(20ms);
        world.Step(5);
        engine::Time::set_timeScale(1.0f);
    }
    std::string Q(const char* rest) const { return world.LabelText(std::string(kQueue) + rest); }
};

TEST_F(Queue, TheWindowCountsPollsAndIsReleasedIntoTheRoleScene) {
    engine::GameObject::Create("Roles")->AddComponent<game::CreateSelectRoleMgr>();
    peers::GamePeer peer;
    Enter(peer);
    EXPECT_EQ(Q("Server"), "S7");
    EXPECT_EQ(Q("Pos"), "12");
    EXPECT_EQ(Q("Time"), Seconds(0, 1));  // one second shown at once
    EXPECT_FALSE(world.IsVisible(Path("ShowAccountInfo")));
    EXPECT_EQ(Queries(peer), 0u);

    AdvanceAndSettle(3.0f, peer, 1);
    EXPECT_EQ(Queries(peer), 1u);
    EXPECT_EQ(Q("Pos"), "7");
    // The query carries the SDK's account: a 16-bit length and the bytes.
    const std::vector<uint8_t> tail = {0, 7, 'u', '-', 'q', 'u', 'e', 'u', 'e'};
    std::vector<uint8_t> payload;
    for (const auto& r : peer.received())
        if (r.id == 0xA011) payload = r.payload;
    ASSERT_GE(payload.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), payload.end() - static_cast<long>(tail.size())));
    EXPECT_EQ(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr);  // no wait indicator for it
    AdvanceAndSettle(3.0f, peer, 2);
    EXPECT_EQ(Queries(peer), 2u);

    // The wait is over: polling and clock stop, the wait indicator shows.
    peer.OnMessage(0xA011, 0xA012, peers::QueueAt(3, 1));
    AdvanceAndSettle(3.0f, peer, 3);
    EXPECT_NE(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr);
    EXPECT_EQ(Q("Pos"), "7");
    const std::string clock = Q("Time");
    world.Advance(7.0f);
    EXPECT_EQ(Queries(peer), 3u);
    EXPECT_EQ(Q("Time"), clock);

    // The game server goes on with the log-in: the roles reach the role scene.
    peer.SendRaw(peer.Frame(0xA002, peers::VerifyWithTwoRoles("u-queue")));
    ASSERT_TRUE(RealTimeUntil([] { return game::GlobalData::m_LoginType == game::LoginType::LoginTwo; }));
    EXPECT_EQ(game::CreateSelectRoleMgr::Instance()->roleList.size(), 2u);
    world.Advance(1.0f);
    EXPECT_EQ(LoginQueuePanel::Instance(), nullptr);
    EXPECT_EQ(world.mgr().GetOpenUI("LoginUIPanel"), nullptr);
}

TEST_F(Queue, WaitedTimeTexts) {
    peers::GamePeer peer;
    Enter(peer);
    LoginQueuePanel* window = LoginQueuePanel::Instance();
    const std::pair<int, std::string> rows[] = {
        {59, Seconds(0, 59)}, {60, Seconds(1, 0)}, {75, Seconds(1, 15)}, {600, Seconds(10, 0)}};
    for (const auto& [seconds, text] : rows) {
        window->timeClock = seconds - 1;
        window->TimeClock();
        EXPECT_EQ(Q("Time"), text) << seconds;
    }
}

TEST_F(Queue, AFirstReplyWithTheFlagSetSetsUpAndStops) {
    peers::GamePeer peer;
    peer.OnMessage(0xA001, 0xA012, peers::QueueAt(4, 1));
    SetServers({Server("7", 0, 0, 1, 1, peer.port())});
    ASSERT_TRUE(Open());
    SignIn(peers::LoginAnswer("2", "u-queue", "s", ""));
    ASSERT_TRUE(RealTimeUntil([] { return LoginQueuePanel::Instance() != nullptr; }));
    EXPECT_EQ(Q("Server"), "S7");
    EXPECT_EQ(Q("Time"), Seconds(0, 1));
    EXPECT_EQ(Q("Pos"), "");
    EXPECT_NE(world.mgr().GetOpenUI("ReconnectingPanel"), nullptr);
    world.Advance(7.0f);
    EXPECT_EQ(Queries(peer), 0u);
    EXPECT_EQ(Q("Time"), Seconds(0, 1));
}

TEST_F(Queue, ARefusalAndTheLeaveButtonEndTheQueueAtThePeer) {
    for (bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "leave button" : "refusal");
        peers::GamePeer peer;
        Enter(peer);
        ASSERT_TRUE(peer.HasClient());
        if (byButton) {
            ASSERT_TRUE(world.Tap(std::string(kQueue) + "BtnQuit"));
        } else {
            peer.OnMessage(0xA011, 0xA012, peers::QueueRefused());
            world.Advance(3.0f);
            ASSERT_TRUE(RealTimeUntil([] { return LoginQueuePanel::Instance() == nullptr; }));
        }
        world.Step();
        EXPECT_EQ(LoginQueuePanel::Instance(), nullptr);
        EXPECT_TRUE(world.IsVisible(Path("ShowAccountInfo")));
        EXPECT_FALSE(game::Client::GameSocket().get_IsConnected());
        EXPECT_EQ(game::GlobalData::m_LoginType, game::LoginType::LoginOne);
        EXPECT_TRUE(RealTimeUntil([&] { return !peer.HasClient(); }));
        const size_t sent = Queries(peer);
        world.Advance(4.0f);
        EXPECT_EQ(Queries(peer), sent);
        world.mgr().CloseAllUI();
        world.Step();
        ResetNetwork();
        game::Client::GameSocket().setCryptoType(0);
        KeepRoleReceiver();
    }
}

TEST_F(Queue, AWindowWithoutItsScreenShowsNoServerPollsNothingAndStillCloses) {
    peers::GamePeer peer;
    testsupport::LogCapture log;
    engine::Transform* t = world.mgr().OpenUI("LoginQueuePanel");
    ASSERT_NE(t, nullptr);
    LoginQueuePanel::Instance()->UpdateInfo(*peers::QueueAt(5));
    EXPECT_EQ(Q("Server"), "");
    EXPECT_EQ(Q("Pos"), "5");
    EXPECT_TRUE(log.Contains("no log-in screen"));
    world.Advance(7.0f);
    EXPECT_EQ(Queries(peer), 0u);
    ASSERT_TRUE(world.Tap(std::string(kQueue) + "BtnQuit"));
    world.Step();
    EXPECT_EQ(LoginQueuePanel::Instance(), nullptr);
}

}  // namespace
}  // namespace logintest::login_queue_test
