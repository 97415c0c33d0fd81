#include "net/CryptoUtil.h"

#include <openssl/rand.h>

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

void CryptoUtil::SecureRandom(std::span<uint8_t> out) {
    if (out.empty()) return;
    if (RAND_bytes(out.data(), int(out.size())) != 1) throw std::runtime_error("secure random source failed");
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
