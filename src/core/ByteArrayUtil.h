#pragma once
// ByteArrayUtil: byte order helpers.
#include <cstdint>
#include <span>
#include <vector>

namespace game {

class ByteArrayUtil {
public:
    // A new array with the bytes of `dt` in reverse order.
    static std::vector<uint8_t> ReverseOrder(std::span<const uint8_t> dt);
    // `value` with its four bytes in reverse order.
    static uint32_t LittleEndianToBigEndian(uint32_t value);
};

}  // namespace game
