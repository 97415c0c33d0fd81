/*
 * Sends ICMP echo requests and polls for the replies, either through the system's datagram socket
 * or from a script held in memory. The system channel needs Open before Send, and Receive is a
 * poll that comes back empty instead of blocking, so the caller does its waiting through a
 * PingClock. The scripted channel stamps each answer with a due time from the clock it was given,
 * so an answer appears only once that clock has moved far enough.
 */
#include "platform/device/IcmpEcho.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace device {

namespace {

class SystemClock : public PingClock {
public:
    int64_t NowMicros() override {
        timeval tv{};
        gettimeofday(&tv, nullptr);
        // The cast comes before the multiplication so the product is 64 bits wide even where
        // tv_sec is not: 2 s and 5 µs give 2000005.
        return static_cast<int64_t>(tv.tv_sec) * 1000000 + tv.tv_usec;
    }
    void SleepMicros(int64_t micros) override {
        if (micros > 0) std::this_thread::sleep_for(std::chrono::microseconds(micros));
    }
};

uint16_t Read16(const std::vector<uint8_t>& d, size_t at) {
    uint16_t v;
    std::memcpy(&v, d.data() + at, 2);
    return v;
}

class SystemChannel : public IcmpEchoChannel {
public:
    ~SystemChannel() override { Close(); }
    bool Open() override {
        Close();
        fd_ = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
        if (fd_ < 0) return false;
        const int flags = ::fcntl(fd_, F_GETFL, 0);
        ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
        bound_ = false;
        return true;
    }
    void Close() override {
        if (fd_ >= 0) ::close(fd_);
        // Back to -1, so a later Close by Open or the destructor cannot close a descriptor number
        // that was handed out again.
        fd_ = -1;
    }
    bool Send(const std::vector<uint8_t>& request, uint32_t host) override {
        if (fd_ < 0 || request.size() < 8) return false;
#ifdef __linux__
        // The kernel puts the socket's port in the identifier: make it the request's.
        if (!bound_) {
            sockaddr_in local{};
            local.sin_family = AF_INET;
            local.sin_port = htons(Read16(request, 4));
            bound_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
        }
#endif
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(host);
        return ::sendto(fd_, request.data(), request.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) ==
               static_cast<ssize_t>(request.size());
    }
    std::optional<std::vector<uint8_t>> Receive() override {
        if (fd_ < 0) return std::nullopt;
        std::vector<uint8_t> buffer(16384);
        const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (n < 0) return std::nullopt;
        buffer.resize(static_cast<size_t>(n));
#ifdef __linux__
        // Linux ping sockets deliver the ICMP message alone, with the identifier as our port
        // put back as it was sent.
        std::vector<uint8_t> datagram(20, 0);
        // Version 4 and a header of 5 words, 5 * 4 = 20 bytes: a reader that takes the header
        // length from this byte finds the ICMP message at offset 20.
        datagram[0] = 0x45;
        datagram.insert(datagram.end(), buffer.begin(), buffer.end());
        return datagram;
#else
        return buffer;
#endif
    }

private:
    int fd_ = -1;
    bool bound_ = false;
};

}  // namespace

PingClock& PingClock::System() {
    static SystemClock clock;
    return clock;
}

std::unique_ptr<IcmpEchoChannel> IcmpEchoChannel::System() {
    return std::make_unique<SystemChannel>();
}

bool FakeIcmpEcho::Open() {
    pending_.clear();
    if (refuseSocket) return false;
    ++opened;
    return true;
}

bool FakeIcmpEcho::Send(const std::vector<uint8_t>& request, uint32_t host) {
    // Taken before the push, so the first request meets script entry 0.
    const size_t index = sent.size();
    sent.push_back(request);
    hosts.push_back(host);
    if (index >= script_.size() || request.size() < 16) return true;
    const Script s = script_[index];
    if (s.answer == Answer::Never) return true;
    // An IPv4 header of 20 bytes, then the echo reply: the request with type 0.
    std::vector<uint8_t> d(20, 0);
    d[0] = 0x45;
    d.insert(d.end(), request.begin(), request.end());
    d[20] = 0;
    // Adds one to a 16-bit field so it differs from the request's; 65535 wraps to 0, which differs
    // too. The identifier sits at 20 + 4 and the sequence at 20 + 6.
    auto bump16 = [&](size_t at) {
        uint16_t v;
        std::memcpy(&v, d.data() + at, 2);
        ++v;
        std::memcpy(d.data() + at, &v, 2);
    };
    switch (s.answer) {
        case Answer::WrongId: bump16(24); break;
        case Answer::WrongSeq: bump16(26); break;
        case Answer::StaleTime: {
            int64_t t;
            std::memcpy(&t, d.data() + 28, 8);
            t = 0;  // no later than any answer before
            std::memcpy(d.data() + 28, &t, 8);
            break;
        }
        case Answer::Short: d.resize(20 + 15); break;
        default: break;
    }
    pending_.push_back({clock_.NowMicros() + s.afterMillis * 1000, std::move(d)});
    return true;
}

std::optional<std::vector<uint8_t>> FakeIcmpEcho::Receive() {
    // Only the front is looked at: an answer due sooner waits behind an earlier request's later
    // one.
    if (pending_.empty() || pending_.front().readyAt > clock_.NowMicros()) return std::nullopt;
    std::vector<uint8_t> d = std::move(pending_.front().datagram);
    pending_.pop_front();
    return d;
}

}  // namespace device
