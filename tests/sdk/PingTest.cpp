// The kit's ping against a scripted echo channel on a fake clock, the echo request's bytes, the
// system's socket where the system permits it, and the stable sort of servers by speed.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "platform/device/IcmpEcho.h"
#include "platform/device/RunLoop.h"
#include "sdk/stats/DMPing.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace ping_test {

namespace {

using device::FakeIcmpEcho;
using Answer = FakeIcmpEcho::Answer;
constexpr int64_t kStart = 1798000000000000;  // microseconds since 1970

TEST(Ping, TheEchoRequestIsSixteenBytesWithAnInternetChecksum) {
    const int64_t time = 0x0102030405060708;
    const std::vector<uint8_t> d = sdk::DMPing::EchoRequest(0x1234, 0xABCD, time);
    // Little-endian device: identifier, sequence and time low byte first.
    const std::vector<uint8_t> golden{8, 0, 0, 0, 0x34, 0x12, 0xCD, 0xAB, 8, 7, 6, 5, 4, 3, 2, 1};
    ASSERT_EQ(d.size(), 16u);
    std::vector<uint8_t> withoutSum = d;
    withoutSum[2] = withoutSum[3] = 0;
    EXPECT_EQ(withoutSum, golden);
    // RFC 1071: the 16-bit big-endian words, checksum included, add up to 0xFFFF.
    uint32_t sum = 0;
    for (size_t i = 0; i < 16; i += 2) sum += static_cast<uint32_t>(d[i] << 8 | d[i + 1]);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    EXPECT_EQ(sum, 0xFFFFu);
    // By hand: 0x0800 + 0x3412 + 0xCDAB + 0x0807 + 0x0605 + 0x0403 + 0x0201 = 0x11DCD, folded
    // 0x1DCE, complemented 0xE231, sent high byte first.
    EXPECT_EQ(d[2], 0xE2);
    EXPECT_EQ(d[3], 0x31);
}

struct PingCase {
    const char* what;
    std::vector<FakeIcmpEcho::Script> script;
    int64_t start;
    int expected;
    size_t sends;
};

TEST(Ping, AnswersAreReadAtTicksAndOnlyThisMeasurementsEchoCounts) {
    engine::testing::World world;
    const int64_t belowWrap = (int64_t{1} << 32) * 418604 - 150000;  // low 32 bits wrap 50 ms after the send
    const std::vector<PingCase> cases = {
        {"an answer at 40 ms is read at the next tick", {{Answer::After, 40}}, kStart, 100, 1},
        {"an answer at 250 ms", {{Answer::After, 250}}, kStart, 300, 1},
        {"no answer: 30000 after 21 ticks, two requests", {{Answer::Never}, {Answer::Never}}, kStart, 30000, 2},
        {"a wrong identifier is ignored; the second request is answered",
         {{Answer::WrongId, 10}, {Answer::After, 10}}, kStart, 100, 2},
        {"a wrong sequence is ignored", {{Answer::WrongSeq, 10}}, kStart, 30000, 2},
        {"a send time no later than the last one counted is ignored", {{Answer::StaleTime, 10}}, kStart, 30000, 2},
        {"a short datagram is ignored", {{Answer::Short, 10}, {Answer::After, 120}}, kStart, 200, 2},
        {"a send time just below a 32-bit wrap", {{Answer::After, 60}}, belowWrap, 100, 1},
    };
    for (const PingCase& c : cases) {
        SCOPED_TRACE(c.what);
        device::FakePingClock clock(c.start);
        FakeIcmpEcho echo(clock);
        echo.SetScript(c.script);
        const int64_t begin = clock.NowMicros();
        const sdk::Server result = sdk::DMPing::start("192.0.2.5", echo, clock);
        EXPECT_EQ(result.host, "192.0.2.5");
        EXPECT_EQ(result.speed, c.expected);
        ASSERT_EQ(echo.sent.size(), c.sends);
        EXPECT_EQ(echo.hosts[0], 0xC0000205u);
        if (c.expected == 30000) {
            EXPECT_EQ(clock.NowMicros() - begin, 2100000) << "ended at the 21st tick";
        }
        if (c.sends == 2) {
            // The same identifier and sequence, sent on the 1st and the 11th tick.
            EXPECT_EQ(std::memcmp(echo.sent[0].data() + 4, echo.sent[1].data() + 4, 4), 0);
            int64_t t0, t1;
            std::memcpy(&t0, echo.sent[0].data() + 8, 8);
            std::memcpy(&t1, echo.sent[1].data() + 8, 8);
            EXPECT_EQ(t0, begin + 100000);
            EXPECT_EQ(t1, begin + 1100000);
        }
    }
}

TEST(Ping, TheWaitKeepsTheMainLoopTurningAndBadHostsOrNoSocketGive30000) {
    engine::testing::World world;
    device::FakePingClock clock(kStart);
    FakeIcmpEcho echo(clock);
    echo.SetScript({{Answer::After, 500}});
    int ran = 0;
    std::vector<int64_t> fired;  // the ping clock's time waited at each firing, in ms
    device::RunLoop::PerformAfterDelay(0, [&] { ++ran; });
    std::thread worker([&] { device::RunLoop::RunOnMainThread([&] { ++ran; }); });
    worker.join();
    auto timer = device::NSTimer::scheduledTimer(0.15, true, [&](device::NSTimer&) {
        fired.push_back((clock.NowMicros() - kStart) / 1000);
    });
    bool late = false;
    device::RunLoop::PerformAfterDelay(0.3, [&] { late = true; });
    EXPECT_EQ(sdk::DMPing::start("127.0.0.1", echo, clock).speed, 500);
    EXPECT_EQ(ran, 2) << "a delayed call and a hand-off ran during the measurement";
    EXPECT_TRUE(late) << "a call due 0.3 s in ran during the 0.5 s wait";
    EXPECT_EQ(fired, (std::vector<int64_t>{150, 300, 450})) << "the timer fired on the time waited";
    // After the wait the loop's clock holds where the wait left it: the timer's next firing is
    // 0.15 s past the last, not as soon as the frame clock's 0.15 s.
    world.Advance(0.1f);
    EXPECT_EQ(fired.size(), 3u);
    world.Advance(0.6f);
    EXPECT_EQ(fired.size(), 4u);
    timer->invalidate();

    testsupport::LogCapture log;
    FakeIcmpEcho unused(clock);
    const int64_t before = clock.NowMicros();
    EXPECT_EQ(sdk::DMPing::start("ping.example.test", unused, clock).speed, 30000);
    EXPECT_EQ(sdk::DMPing::start("1.2.3", unused, clock).speed, 30000);
    EXPECT_EQ(clock.NowMicros(), before) << "at once";
    EXPECT_TRUE(unused.sent.empty());
    EXPECT_TRUE(log.Contains("ping.example.test"));

    FakeIcmpEcho refusing(clock);
    refusing.refuseSocket = true;
    refusing.SetScript({{Answer::After, 10}});
    EXPECT_EQ(sdk::DMPing::start("192.0.2.1", refusing, clock).speed, 30000);
    EXPECT_TRUE(refusing.sent.empty());
}

TEST(Ping, TheSystemSocketReachesTheLoopbackWhereTheSystemAllowsIt) {
    engine::testing::World world;
    auto channel = device::IcmpEchoChannel::System();
    if (!channel->Open()) GTEST_SKIP() << "this system refuses datagram ICMP sockets (net.ipv4.ping_group_range)";
    channel->Close();
    const sdk::Server s = sdk::DMPing::start("127.0.0.1");
    EXPECT_LT(s.speed, 30000);
    EXPECT_GE(s.speed, 0);
}

TEST(Ping, SortingByspeedKeepsEqualSpeedsInTheirOrder) {
    const std::vector<sdk::Server> in{{"a", 30}, {"b", 10}, {"c", 20}, {"d", 10}};
    const auto out = sdk::DMPing::insertSortWithArray(in);
    std::vector<std::string> hosts;
    for (const auto& s : out) hosts.push_back(s.host);
    EXPECT_EQ(hosts, (std::vector<std::string>{"b", "d", "c", "a"}));
}

}  // namespace

}  // namespace ping_test
