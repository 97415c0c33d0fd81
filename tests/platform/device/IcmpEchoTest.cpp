// The ping's echo channel: the scripted fake answers by its script on its own clock, and the
// system's datagram socket answers the loopback where the system permits one.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/device/IcmpEcho.h"

namespace icmp_echo_test {

namespace {

using device::FakeIcmpEcho;
using Answer = FakeIcmpEcho::Answer;

// Builds a 16-byte echo request: type 8 at byte 0, the id at 4, the sequence number at 6 and the
// send time at 8. The fields are copied in the machine's own byte order and At16 reads them back
// the same way, so nothing is swapped.
std::vector<uint8_t> Request(uint16_t id, uint16_t seq, int64_t time) {
    std::vector<uint8_t> d(16, 0);
    d[0] = 8;
    std::memcpy(d.data() + 4, &id, 2);
    std::memcpy(d.data() + 6, &seq, 2);
    std::memcpy(d.data() + 8, &time, 8);
    return d;
}

uint16_t At16(const std::vector<uint8_t>& d, size_t at) {
    uint16_t v;
    // memcpy reads from any offset, whether it is aligned for a 16-bit value or not.
    std::memcpy(&v, d.data() + at, 2);
    return v;
}

TEST(IcmpEcho, TheFakeAnswersEachRequestByItsScriptOnItsClock) {
    device::FakePingClock clock(5'000'000);
    FakeIcmpEcho echo(clock);
    // Each Send takes the next entry, so the requests below must follow this order. The number
    // after After is a delay in milliseconds.
    echo.SetScript({{Answer::After, 40}, {Answer::WrongId, 0}, {Answer::WrongSeq, 0}, {Answer::Short, 0},
                    {Answer::StaleTime, 0}, {Answer::Never}});
    ASSERT_TRUE(echo.Open());
    ASSERT_TRUE(echo.Send(Request(7, 9, 123), 0x7F000001));
    // 39,999 and then 1 microsecond make exactly 40 ms, which tests both sides of the edge without
    // real waiting.
    clock.SleepMicros(39'999);
    EXPECT_FALSE(echo.Receive()) << "not before its 40 ms";
    clock.SleepMicros(1);
    auto answer = echo.Receive();
    ASSERT_TRUE(answer);
    // 20 bytes of IPv4 header and the 16 of the echo. Inside the answer, the offsets of Request
    // therefore move by 20: id at 24, sequence number at 26, time at 28.
    ASSERT_EQ(answer->size(), 36u);
    EXPECT_EQ((*answer)[0], 0x45) << "an IPv4 header of 20 bytes first";
    EXPECT_EQ((*answer)[20], 0) << "an echo reply";
    EXPECT_EQ(At16(*answer, 24), 7);
    EXPECT_EQ(At16(*answer, 26), 9);
    EXPECT_FALSE(echo.Receive()) << "one answer per request";

    struct Odd {
        size_t size;
        uint16_t id, seq;
        int64_t time;
    };
    // One expected answer for each odd entry of the script, in its order: id 8 for 7, sequence
    // number 10 for 9, 35 bytes for 36, and time 0 for 123.
    for (const Odd& odd : {Odd{36, 8, 9, 123}, Odd{36, 7, 10, 123}, Odd{35, 7, 9, 123}, Odd{36, 7, 9, 0}}) {
        ASSERT_TRUE(echo.Send(Request(7, 9, 123), 0x7F000001));
        auto d = echo.Receive();
        ASSERT_TRUE(d);
        ASSERT_EQ(d->size(), odd.size);
        // The short answer lacks the last byte of its time, so reading 8 bytes from offset 28
        // would run past its end.
        if (odd.size < 36) continue;
        EXPECT_EQ(At16(*d, 24), odd.id);
        EXPECT_EQ(At16(*d, 26), odd.seq);
        int64_t time;
        std::memcpy(&time, d->data() + 28, 8);
        EXPECT_EQ(time, odd.time);
    }
    ASSERT_TRUE(echo.Send(Request(7, 9, 123), 0x7F000001));
    clock.SleepMicros(10'000'000);
    EXPECT_FALSE(echo.Receive()) << "never";

    // Closing drops what was not read; a refused socket opens nothing.
    echo.SetScript({{Answer::After, 0}});
    echo.sent.clear();
    ASSERT_TRUE(echo.Send(Request(1, 1, 1), 1));
    echo.Close();
    EXPECT_FALSE(echo.Receive());
    echo.refuseSocket = true;
    EXPECT_FALSE(echo.Open());
}

TEST(IcmpEcho, TheSystemSocketEchoesOnTheLoopbackWhereTheSystemAllowsIt) {
    auto channel = device::IcmpEchoChannel::System();
    if (!channel->Open()) {
        GTEST_SKIP() << "no datagram ICMP socket here (net.ipv4.ping_group_range); the loopback echo is not checked";
    }
    EXPECT_FALSE(channel->Receive()) << "nothing waits on a new socket";
    const std::vector<uint8_t> request = Request(0x2222, 0x3333, 42);
    ASSERT_TRUE(channel->Send(request, 0x7F000001));
    std::optional<std::vector<uint8_t>> answer;
    // Receive does not wait, so it is polled: 200 tries with 5 ms between them give the loopback
    // about a second.
    for (int i = 0; i < 200 && !answer; ++i) {
        answer = channel->Receive();
        if (!answer) device::PingClock::System().SleepMicros(5000);
    }
    ASSERT_TRUE(answer) << "the loopback answers within a second";
    // The low four bits of the first byte give the header length in 32-bit words. A header without
    // options has 5, so the echo starts at 5 * 4 = 20.
    const size_t h = static_cast<size_t>((*answer)[0] & 0x0F) * 4;
    ASSERT_GE(answer->size(), h + 16);
    EXPECT_EQ((*answer)[h], 0) << "an echo reply";
    EXPECT_EQ(At16(*answer, h + 4), 0x2222);
    EXPECT_EQ(At16(*answer, h + 6), 0x3333);
    channel->Close();
}

}  // namespace

}  // namespace icmp_echo_test
