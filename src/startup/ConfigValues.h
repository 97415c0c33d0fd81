#pragma once
// Checks of values that arrive in downloaded configuration (the resource information), applied
// before a value becomes a setting: the configuration comes over plain HTTP, so a value may
// have been changed on the way and must not be able to point the client somewhere unexpected.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

struct ConfigValues {
    // A decimal int32: an optional '-' and digits, nothing before or after; nullopt otherwise
    // (also out of range).
    static std::optional<int32_t> ParseInt32(std::string_view text);
    // A TCP port, 1 to 65535.
    static bool IsPort(int32_t value) { return value >= 1 && value <= 65535; }
    // A host name (letters, digits and '-' in dot-separated labels of 1 to 63 characters,
    // no label beginning or ending with '-', 253 characters at most), an IPv4 literal (four
    // decimal parts 0 to 255) or an IPv6 literal (without brackets).
    static bool IsHost(std::string_view text);
    // An http or https address (scheme in any letter case) with a host as IsHost takes it
    // (IPv6 in brackets), an optional port 1 to 65535, no user part and no control characters.
    static bool IsWebAddress(std::string_view text);
    // Whether the text holds an ASCII control character (below 0x20, or 0x7F).
    static bool HasControlCharacter(std::string_view text);
};

}  // namespace game
