#pragma once
// IcmpEchoChannel: the datagram ICMP socket of the kit's ping, behind an interface so a test
// can script the network. A channel sends one echo request to an IPv4 host and hands back,
// without waiting, the datagrams that arrived, each starting with its IPv4 header (as the
// phone's socket delivers them; on Linux, whose ping sockets drop the header and put their
// port in the echo identifier, the system channel binds its port to the request's identifier
// and puts a plain 20-byte header in front).
//
// PingClock: microseconds since 1970 and a wait; the system clock sleeps, the fake one
// (FakePingClock) only moves. FakeIcmpEcho answers each request by a script: after n
// milliseconds of its clock, never, with a wrong identifier or sequence, with a send time
// older than the request's, or as a short datagram. Main thread.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace device {

class PingClock {
public:
    virtual ~PingClock() = default;
    virtual int64_t NowMicros() = 0;
    virtual void SleepMicros(int64_t micros) = 0;
    static PingClock& System();
};

class FakePingClock : public PingClock {
public:
    explicit FakePingClock(int64_t startMicros) : now_(startMicros) {}
    int64_t NowMicros() override { return now_; }
    void SleepMicros(int64_t micros) override { now_ += micros > 0 ? micros : 0; }

private:
    int64_t now_;
};

class IcmpEchoChannel {
public:
    virtual ~IcmpEchoChannel() = default;
    // A new socket (a previous one closed first); false when the system refuses one.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    // Sends the echo request (16 bytes and more) to the host (IPv4, host byte order).
    virtual bool Send(const std::vector<uint8_t>& request, uint32_t host) = 0;
    // The next datagram that arrived, IPv4 header first; none when nothing is waiting.
    virtual std::optional<std::vector<uint8_t>> Receive() = 0;

    // The system's datagram ICMP socket.
    static std::unique_ptr<IcmpEchoChannel> System();
};

class FakeIcmpEcho : public IcmpEchoChannel {
public:
    enum class Answer { After, Never, WrongId, WrongSeq, StaleTime, Short };
    struct Script {
        Answer answer = Answer::After;
        int64_t afterMillis = 0;
    };
    explicit FakeIcmpEcho(PingClock& clock) : clock_(clock) {}
    // The answers to the requests in the order sent; a request past the list is never answered.
    void SetScript(std::vector<Script> script) { script_ = std::move(script); }
    bool refuseSocket = false;

    bool Open() override;
    void Close() override { pending_.clear(); }
    bool Send(const std::vector<uint8_t>& request, uint32_t host) override;
    std::optional<std::vector<uint8_t>> Receive() override;

    std::vector<std::vector<uint8_t>> sent;  // every request, as sent
    std::vector<uint32_t> hosts;
    int opened = 0;

private:
    struct Pending {
        int64_t readyAt;
        std::vector<uint8_t> datagram;
    };
    PingClock& clock_;
    std::vector<Script> script_;
    std::deque<Pending> pending_;
};

}  // namespace device
