/*
 * Turns message ids into one canonical decimal key, so different hexadecimal spellings match.
 */
#include "net/ProtocolIdKey.h"

#include <charconv>
#include <cstdint>

namespace game {

std::optional<std::string> ProtocolIdKey(std::string_view idText) {
    if (!idText.starts_with("0x")) return std::string(idText);
    std::string_view digits = idText.substr(2);
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // Values from 0x80000000 up become negative: "0xFFFFFFFF" gives "-1".
    return std::to_string(static_cast<int32_t>(value));
}

}  // namespace game
