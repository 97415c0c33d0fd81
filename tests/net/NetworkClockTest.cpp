// The fight clock against the local fight server, on the test world's frame clock: request
// cadence, round trips and their mean, the server-time estimate, stopping and a second fight.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/NumberFormat.h"
#include "net/ClassMapping.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/NetworkTimeManager.h"
#include "net/records/SystemRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/Application.h"
#include "platform/engine/ScreenText.h"
#include "platform/engine/Time.h"
#include "support/LogCapture.h"
#include "support/World.h"
#include "tables/TbXmlSerializer.h"

namespace network_clock_test {

namespace {

using namespace game;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

constexpr int32_t kReq = NetworkTimeManager::SERVER_TIME_SYNC_REQ;
constexpr int32_t kResp = NetworkTimeManager::SERVER_TIME_SYNC_RESP;

peers::GamePeer::Options FightServer() {
    peers::GamePeer::Options o;
    o.serverName = "PVPServer";
    return o;
}

class NetworkClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::set_isDebugBuild(true);
        NetMessageConfig::getInstance().Reset();
        ClassMapping::Reset();
        TbXmlSerializer writer;
        ASSERT_TRUE(NetMessageConfig::getInstance().ReadConfig1(writer
                                                                    .SerializeXmlString(R"(<config><protocols>
  <head class="PVPMessageHead" name="PVPServer" length-endian="0"/>
  <protocol-processors>
    <processor-mapping><protocolId>0xFC14</protocolId><message-body>TimeSyncResp</message-body></processor-mapping>
  </protocol-processors></protocols></config>)")
                                                                    .value()));
        Client::SetRoleIdSource(nullptr);  // role 0 in the fight heads
        connected = -1;
        Client::PVPFightSocket().SocketInit(
            "127.0.0.1", peer.port(),
            UnitySocket::OnSocketConnectHandler(this, [this](bool ok) { connected = ok ? 1 : 0; }));
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (connected == -1 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
        ASSERT_EQ(connected, 1);
        clock = engine::GameObject::Create("MessageReceiver")->AddComponent<NetworkTimeManager>();
    }
    void TearDown() override {
        Client::PVPFightSocket().DisconnectNow();
        Client::PVPFightSocket().WaitForCompletions();
        Client::NetMessageDispather().Clear();
        NetMessageConfig::getInstance().Reset();
        ClassMapping::Reset();
    }

    // The fight server answers with its clock; the reply is handled as the per-frame pump would,
    // at the frame time of the last stepped frame.
    void Answer(int64_t serverTime) {
        auto resp = std::make_shared<TimeSyncResp>();
        resp->setServerTime(serverTime);
        peer.SendRaw(peer.Frame(kResp, resp));
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (Client::NetMessageDispather().PendingCount() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        ASSERT_EQ(Client::NetMessageDispather().PendingCount(), 1u);
        Client::NetMessageDispather().OnUpdate();
    }
    size_t Requests() const {
        size_t n = 0;
        for (auto& r : peer.received()) n += r.id == kReq;
        return n;
    }
    // Whether the n-th request has come (waits a little for it on the wire).
    bool RequestCame(size_t n, std::chrono::milliseconds wait = 2s) { return peer.WaitFor(n, wait, kReq); }

    static engine::testing::World::Options TenFramesASecond() {
        engine::testing::World::Options o;
        o.frameTime = 0.1f;
        return o;
    }

    engine::testing::World world{TenFramesASecond()};
    testsupport::LogCapture log;
    peers::GamePeer peer{FightServer()};
    std::atomic<int> connected{-1};
    NetworkTimeManager* clock = nullptr;
};

TEST_F(NetworkClockTest, TheFirstUpdateAfterInitSendsAndTheNextFollowsAfterMoreThanThreeSeconds) {
    EXPECT_EQ(NetworkTimeManager::Instance(), clock);
    world.Step(3);  // stopped: nothing is sent
    EXPECT_FALSE(RequestCame(1, 100ms));
    clock->Init();
    world.Step();
    ASSERT_TRUE(RequestCame(1));
    // A fight head and no body: /*length*/ 8, /*id*/ 0xFC13, /*role*/ 0.
    EXPECT_EQ(peer.received().back().wire, (Bytes{0, 0, 0, 8, 0, 0, 0xFC, 0x13, 0, 0, 0, 0}));
    // Frame k after the request sends only once (k - 1) frames of 0.1 s exceed 3.0 s.
    world.Step(30);
    EXPECT_FALSE(RequestCame(2, 200ms));
    world.Step(2);
    ASSERT_TRUE(RequestCame(2));
    // An answer to the first request, arriving now, is measured from the second one.
    world.Step();
    Answer(1000);
    EXPECT_NEAR(clock->AveragePing(), 100.0, 0.01);
}

TEST_F(NetworkClockTest, RoundTripsAreAveragedOverTheLastTenAndTheReadOutShowsTheMean) {
    clock->Init();
    world.Step();
    ASSERT_TRUE(RequestCame(1));
    // Answers 0.1, 0.2 and 0.3 s after the request (requests do not wait for answers).
    const double means[] = {100, 150, 200};
    for (double mean : means) {
        world.Step();
        Answer(0);
        EXPECT_NEAR(clock->AveragePing(), mean, 0.01);
    }
    for (int i = 4; i <= 10; ++i) {
        world.Step();
        Answer(0);
    }
    EXPECT_NEAR(clock->AveragePing(), 550.0, 0.01);  // 100 .. 1000
    world.Step();
    Answer(0);
    EXPECT_NEAR(clock->AveragePing(), 650.0, 0.01);  // 200 .. 1100: the oldest has left
    EXPECT_EQ(Requests(), 1u);

    // The read-out: a hidden, never-saved "delay" text at (15, 50) pixels, showing the mean
    // when the next request goes out.
    engine::ScreenText* gui = clock->gui();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->gameObject()->name(), "delay");
    EXPECT_EQ(gui->gameObject()->hideFlags(), 13);
    EXPECT_EQ(gui->ScreenPosition().x, 15.0f);
    EXPECT_EQ(gui->ScreenPosition().y, 50.0f);
    EXPECT_EQ(gui->text(), "0");  // the first request showed the mean before any answer
    world.Step(21);  // 32 frames after the first request: the second has gone
    ASSERT_TRUE(RequestCame(2));
    EXPECT_EQ(gui->text(), FormatDouble(clock->AveragePing()));
}

TEST_F(NetworkClockTest, TheServerTimeIsTheAnswerPlusHalfTheMeanAndRunsOnWithTheFrameClock) {
    EXPECT_NEAR(clock->NetworkTime(), engine::Time::time() * 1000.0, 1e-6);  // before any answer
    clock->Init();
    world.Step();
    ASSERT_TRUE(RequestCame(1));
    engine::Time::set_timeScale(0.8f);  // one frame of 80 ms game time
    world.Step();
    engine::Time::set_timeScale(1.0f);
    Answer(1'000'000);
    EXPECT_NEAR(clock->AveragePing(), 80.0, 0.01);
    EXPECT_NEAR(clock->NetworkTime(), 1'000'040.0, 0.01);
    world.Step(5);
    EXPECT_NEAR(clock->NetworkTime(), 1'000'540.0, 0.01);
}

TEST_F(NetworkClockTest, StoppedNothingIsSentButAnswersStillApply) {
    clock->Init();
    world.Step();
    ASSERT_TRUE(RequestCame(1));
    clock->Stop();
    world.Step(40);
    EXPECT_FALSE(RequestCame(2, 200ms));
    Answer(5000);
    EXPECT_NEAR(clock->AveragePing(), 4000.0, 0.1);  // 40 frames after the request
    EXPECT_NEAR(clock->NetworkTime(), 7000.0, 0.1);
}

TEST_F(NetworkClockTest, ASecondFightSendsWhenTheRestOfTheInterruptedPeriodHasPassed) {
    clock->Init();
    world.Step();
    ASSERT_TRUE(RequestCame(1));
    world.Step(10);  // 1.0 s of the period has run
    Answer(0);
    EXPECT_NEAR(clock->AveragePing(), 1000.0, 0.1);
    clock->Stop();
    world.Step(50);  // nothing accumulates while stopped
    clock->Init();
    EXPECT_NEAR(clock->AveragePing(), 1000.0, 0.1);  // kept until the first new answer
    world.Step(20);  // 1.0 + 2.0 s: not yet more than the period
    EXPECT_FALSE(RequestCame(2, 200ms));
    world.Step(2);
    ASSERT_TRUE(RequestCame(2));
    world.Step(2);
    Answer(0);
    EXPECT_NEAR(clock->AveragePing(), 200.0, 0.1);  // a fresh ring: the old round trip is gone
}

TEST_F(NetworkClockTest, DestroyingTheClockRemovesItsReadOutUnlessTheApplicationQuits) {
    engine::Ref<engine::ScreenText> gui = clock->gui();
    ASSERT_TRUE(gui);
    engine::DestroyImmediate(clock->gameObject());
    EXPECT_FALSE(gui);
    EXPECT_EQ(NetworkTimeManager::Instance(), nullptr);

    auto* second = engine::GameObject::Create("MessageReceiver")->AddComponent<NetworkTimeManager>();
    gui = second->gui();
    engine::Application::Quit();
    engine::DestroyImmediate(second->gameObject());
    EXPECT_TRUE(gui);  // at quit the engine takes everything down itself
    engine::Application::ClearQuitRequest();
}

}  // namespace
}  // namespace network_clock_test
