// Closing the connections when the game ends: the peers see their connections go (or stay).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/ApplicationEvent.h"
#include "net/Client.h"
#include "peers/GamePeer.h"
#include "platform/engine/Application.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace application_event_test {

namespace {

using namespace game;
using namespace std::chrono_literals;

// Two local peers play the game and fight servers. The sockets belong to Client and are shared by
// the tests, so TearDown must return them disconnected.
class ApplicationEventTest : public ::testing::Test {
protected:
    ApplicationEventTest() : game(Server("GameServer")), fight(Server("PVPServer")) {}
    static peers::GamePeer::Options Server(const char* name) {
        peers::GamePeer::Options o;
        o.serverName = name;
        return o;
    }
    void SetUp() override {
        Client::SetRoleIdSource(nullptr);  // no heartbeats
        Client::GameSocket().setCryptoType(0);
        // If either connection fails, gtest skips the test body, so no test runs half connected.
        ASSERT_TRUE(Connect(Client::GameSocket(), game));
        ASSERT_TRUE(Connect(Client::PVPFightSocket(), fight));
        events = engine::GameObject::Create("Initialization")->AddComponent<ApplicationEvent>();
    }
    void TearDown() override {
        for (UnitySocket* s : {&Client::GameSocket(), &Client::PVPFightSocket()}) {
            s->DisconnectNow();
            // Waits out the pending completions, so that none of them changes _isConn during the
            // next test's connect.
            s->WaitForCompletions();
        }
        Client::GameSocket().setCryptoType(99);
        // The quit request is global. Left set, it would make the next destroyed ApplicationEvent
        // keep its connections open.
        engine::Application::ClearQuitRequest();
    }
    static bool Connect(UnitySocket& socket, peers::GamePeer& peer) {
        socket.SocketInit("127.0.0.1", peer.port(), nullptr);
        // _isConn is what the closing reads; it is set last in the connect completion.
        return peer.WaitForClient(5s) && Eventually([&] { return socket._isConn.load(); });
    }
    // Waits (bounded, wall time: these are real sockets) for the condition.
    static bool Eventually(const std::function<bool()>& condition) {
        auto deadline = std::chrono::steady_clock::now() + 5s;
        // The condition is tested before the clock, so one that already holds succeeds at once.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // The peer still has its client a little later.
    static bool StaysConnected(peers::GamePeer& peer) {
        // A connection that stays open gives no event to wait for, so this allows a fixed time in
        // which a close would reach the peer.
        std::this_thread::sleep_for(100ms);
        return peer.HasClient();
    }

    engine::testing::World world;
    testsupport::LogCapture log;
    peers::GamePeer game;
    peers::GamePeer fight;
    ApplicationEvent* events = nullptr;
};

TEST_F(ApplicationEventTest, DestroyedOutsideAQuitItClosesBothConnections) {
    engine::DestroyImmediate(events->gameObject());
    // Our own side is closed by the time the destroy returns. The peers learn of it over the
    // network, so their side is polled.
    EXPECT_FALSE(Client::GameSocket().get_IsConnected());
    EXPECT_FALSE(Client::PVPFightSocket()._isConn);
    EXPECT_TRUE(Eventually([&] { return !game.HasClient(); }));
    EXPECT_TRUE(Eventually([&] { return !fight.HasClient(); }));
}

TEST_F(ApplicationEventTest, DestroyedDuringAQuitItLeavesTheConnections) {
    // Must come before the destroy: the request is what tells the component to leave the sockets
    // alone.
    engine::Application::Quit();
    engine::DestroyImmediate(events->gameObject());
    EXPECT_TRUE(Client::GameSocket().get_IsConnected());
    EXPECT_TRUE(Client::PVPFightSocket().get_IsConnected());
    EXPECT_TRUE(StaysConnected(game));
}

TEST_F(ApplicationEventTest, TheQuitNoticeClosesOnlyAConnectedFightConnection) {
    // The component is still alive here, so it is the notice itself that closes the fight
    // connection.
    engine::Application::NotifyQuit();
    EXPECT_TRUE(Eventually([&] { return !fight.HasClient(); }));
    EXPECT_FALSE(Client::PVPFightSocket()._isConn);
    EXPECT_TRUE(Client::GameSocket().get_IsConnected());
    EXPECT_TRUE(StaysConnected(game));
    // Without a fight connection the notice changes nothing.
    engine::Application::NotifyQuit();
    EXPECT_TRUE(Client::GameSocket().get_IsConnected());
}

}  // namespace
}  // namespace application_event_test
