#pragma once
// The key of a message id as written in "function-config": the text itself, or, after a "0x"
// prefix, the hexadecimal digits' value as a signed 32-bit decimal ("0xA002" -> "40962").
// Shared by the client and the build-time check of the bundled configuration, so both agree on
// which ids are the same.
#include <optional>
#include <string>
#include <string_view>

namespace game {

// nullopt when the text starts with "0x" but the rest is not a 32-bit hexadecimal number.
std::optional<std::string> ProtocolIdKey(std::string_view idText);

}  // namespace game
