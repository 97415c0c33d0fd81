#include "sdk/stats/DMPing.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>

#include "platform/device/IcmpEcho.h"
#include "platform/device/RunLoop.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/ToolConstants.h"

namespace sdk {

namespace {
constexpr int64_t kTickMicros = 100000;
constexpr int64_t kTurnMicros = 2000;  // the main loop turns this often while waiting

template <typename T>
T Read(const std::vector<uint8_t>& d, size_t at) {
    T v;
    std::memcpy(&v, d.data() + at, sizeof v);
    return v;
}
}  // namespace

uint16_t DMPing::Checksum(const uint8_t* data, size_t size) {
    uint32_t sum = 0;
    size_t i = 0;
    for (; i + 1 < size; i += 2) {
        uint16_t word;
        std::memcpy(&word, data + i, 2);  // the words as they lie in memory
        sum += word;
    }
    if (i < size) {
        uint16_t last = 0;
        std::memcpy(&last, data + i, 1);
        sum += last;
    }
    sum = (sum >> 16) + (sum & 0xFFFF);
    sum += sum >> 16;
    return static_cast<uint16_t>(~sum);
}

std::vector<uint8_t> DMPing::EchoRequest(uint16_t id, uint16_t seq, int64_t sendMicros) {
    std::vector<uint8_t> d(16, 0);
    d[0] = 8;
    d[1] = 0;
    std::memcpy(d.data() + 4, &id, 2);
    std::memcpy(d.data() + 6, &seq, 2);
    std::memcpy(d.data() + 8, &sendMicros, 8);
    const uint16_t sum = Checksum(d.data(), d.size());
    std::memcpy(d.data() + 2, &sum, 2);
    return d;
}

Server DMPing::start(const std::string& host) {
    auto channel = device::IcmpEchoChannel::System();
    return start(host, *channel, device::PingClock::System());
}

Server DMPing::start(const std::string& host, device::IcmpEchoChannel& channel, device::PingClock& clock) {
    DMPing ping;
    ping.ipAdress = host;
    in_addr address{};
    if (::inet_pton(AF_INET, host.c_str(), &address) != 1) {
        engine::Debug::LogWarning("ping: \"" + host + "\" is no dotted IPv4 address; its time is " +
                                  std::to_string(kNoAnswer));
        return Server{host, kNoAnswer};
    }
    const uint32_t target = ntohl(address.s_addr);
    std::random_device random;
    const auto icmpId = static_cast<uint16_t>(random());
    const auto icmpSeq = static_cast<uint16_t>(random());
    int64_t lastReceived = 0;
    bool socketOpen = false;
    int64_t clicks = -1;
    const int64_t begin = clock.NowMicros();
    device::RunLoop::Waiting wait;
    for (int64_t tick = 1;; ++tick) {
        // Wait for the tick, turning the main loop on the time waited.
        const int64_t due = begin + tick * kTickMicros;
        for (int64_t now = clock.NowMicros(); now < due; now = clock.NowMicros()) {
            wait.Turn(static_cast<double>(now - begin) / 1e6);
            clock.SleepMicros(std::min(kTurnMicros, due - now));
        }
        const int64_t c = clicks++;
        if (c == 19) break;
        if ((c + 1) % 10 == 0) {
            socketOpen = channel.Open();
            if (socketOpen && !channel.Send(EchoRequest(icmpId, icmpSeq, clock.NowMicros()), target))
                ToolConstants::Log("ping: the echo request was not sent");
        }
        if (!socketOpen) continue;
        std::optional<std::vector<uint8_t>> d = channel.Receive();
        if (!d || d->empty()) continue;
        const size_t h = static_cast<size_t>((*d)[0] & 0x0F) * 4;
        if (d->size() < h + 16) continue;
        if (Read<uint16_t>(*d, h + 4) != icmpId || Read<uint16_t>(*d, h + 6) != icmpSeq) continue;
        const int64_t sent = Read<int64_t>(*d, h + 8);
        if (sent <= lastReceived) continue;
        const int64_t elapsed = clock.NowMicros() - sent;
        ping.last_rtt = static_cast<int32_t>(std::clamp<int64_t>(elapsed / 1000, 0, INT32_MAX));
        lastReceived = sent;
        break;
    }
    channel.Close();
    return Server{ping.ipAdress, ping.last_rtt};
}

std::vector<Server> DMPing::insertSortWithArray(const std::vector<Server>& servers) {
    std::vector<Server> sorted;
    for (const Server& s : servers) {
        auto at = std::upper_bound(sorted.begin(), sorted.end(), s.speed,
                                   [](int speed, const Server& other) { return speed < other.speed; });
        sorted.insert(at, s);
    }
    return sorted;
}

}  // namespace sdk
