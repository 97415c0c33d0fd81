#pragma once
// Integer conversion of the cipher frames and random keys for per-message encryption.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace game {

class CryptoUtil {
public:
    // The 4 bytes of `value`, big-endian.
    static std::array<uint8_t, 4> int2bytes(int32_t value);
    // The first 4 bytes read big-endian; throws std::out_of_range when fewer are given.
    static int32_t bytes2int(std::span<const uint8_t> bytes);
    // `length` characters drawn uniformly from "0"-"9", "A"-"Z", "a"-"z" by the cryptographic
    // generator; empty for a length below 1. Throws std::runtime_error if the generator fails.
    static std::vector<uint8_t> getRandomKey(int length);
    // Fills `out` from the cryptographic generator; throws std::runtime_error if it fails.
    static void SecureRandom(std::span<uint8_t> out);
};

}  // namespace game
