#pragma once
// DMPing: the round-trip time to an IPv4 host by ICMP echo. A measurement ticks every 0.1 s of
// its clock for at most 21 ticks, sends an echo request (16 bytes: type 8, code 0, RFC 1071
// checksum, identifier, sequence, send time in microseconds, all in the device's byte order)
// on the 1st and the 11th tick, and on each of the first 20 ticks reads one datagram. A
// datagram counts only when it holds the whole echo after its IPv4 header, carries this
// measurement's identifier and sequence and a send time later than the last one counted; the
// time is then now − send time, in whole milliseconds (taken on the full 64-bit times, so a
// wrap of the low 32 bits between send and read does no harm), and the measurement ends. No
// answer, or no socket, gives 30000. A host that is not dotted IPv4 gives 30000 at once
// (logged). start() blocks its caller and turns the main loop on the time waited by its clock,
// so timers, delayed calls and hand-offs keep running. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/stats/VeskoFileUtil.h"

namespace device {
class IcmpEchoChannel;
class PingClock;
}  // namespace device

namespace sdk {

class DMPing {
public:
    static constexpr int32_t kNoAnswer = 30000;
    // With the system's socket and clock.
    static Server start(const std::string& host);
    static Server start(const std::string& host, device::IcmpEchoChannel& channel, device::PingClock& clock);
    // Stable: equal speeds keep their order.
    static std::vector<Server> insertSortWithArray(const std::vector<Server>& servers);

    // The echo request as sent.
    static std::vector<uint8_t> EchoRequest(uint16_t id, uint16_t seq, int64_t sendMicros);
    static uint16_t Checksum(const uint8_t* data, size_t size);

    std::string ipAdress;
    int32_t last_rtt = kNoAnswer;
};

}  // namespace sdk
