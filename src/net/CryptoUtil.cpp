#include "net/CryptoUtil.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace game {

std::array<uint8_t, 4> CryptoUtil::int2bytes(int32_t value) {
    const auto u = uint32_t(value);
    return {uint8_t(u >> 24), uint8_t(u >> 16), uint8_t(u >> 8), uint8_t(u)};
}

int32_t CryptoUtil::bytes2int(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4) throw std::out_of_range("bytes2int needs 4 bytes");
    return int32_t(uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 |
                   uint32_t(bytes[3]));
}

namespace {

// Bytes drawn from the generator ahead, per thread: a frame takes a few dozen, and each call
// into the generator costs thousands of instructions (locks, reseed checks) whatever its size.
// Every byte is handed out once and wiped as it leaves.
struct RandomReserve {
    std::array<uint8_t, 512> bytes{};
    size_t next = bytes.size();  // bytes[next..] are unused
    ~RandomReserve() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

}  // namespace

void CryptoUtil::SecureRandom(std::span<uint8_t> out) {
    if (out.empty()) return;
    thread_local RandomReserve reserve;
    if (out.size() > reserve.bytes.size()) {
        if (RAND_bytes(out.data(), int(out.size())) != 1) throw std::runtime_error("secure random source failed");
        return;
    }
    size_t filled = 0;
    while (filled < out.size()) {
        if (reserve.next == reserve.bytes.size()) {
            if (RAND_bytes(reserve.bytes.data(), int(reserve.bytes.size())) != 1)
                throw std::runtime_error("secure random source failed");
            reserve.next = 0;
        }
        const size_t n = std::min(out.size() - filled, reserve.bytes.size() - reserve.next);
        std::memcpy(out.data() + filled, reserve.bytes.data() + reserve.next, n);
        OPENSSL_cleanse(reserve.bytes.data() + reserve.next, n);
        reserve.next += n;
        filled += n;
    }
}

std::vector<uint8_t> CryptoUtil::getRandomKey(int length) {
    static constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static_assert(sizeof(kAlphabet) - 1 == 62);
    std::vector<uint8_t> key;
    if (length < 1) return key;
    key.reserve(size_t(length));
    std::array<uint8_t, 64> pool{};
    while (key.size() < size_t(length)) {
        SecureRandom(pool);
        for (uint8_t b : pool) {
            // 248 = 4 * 62: rejecting the rest keeps every character equally likely.
            if (b >= 248) continue;
            key.push_back(uint8_t(kAlphabet[b % 62]));
            if (key.size() == size_t(length)) break;
        }
    }
    return key;
}

}  // namespace game
