/*
 * Reverses byte order, in a new array or within a 32-bit value: 0x11223344 becomes 0x44332211.
 */
#include "core/ByteArrayUtil.h"

namespace game {

std::vector<uint8_t> ByteArrayUtil::ReverseOrder(std::span<const uint8_t> dt) {
    return std::vector<uint8_t>(dt.rbegin(), dt.rend());
}

uint32_t ByteArrayUtil::LittleEndianToBigEndian(uint32_t value) {
    return (value >> 24) | ((value >> 8) & 0x0000FF00u) | ((value << 8) & 0x00FF0000u) | (value << 24);
}

}  // namespace game
