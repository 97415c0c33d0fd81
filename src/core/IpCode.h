#pragma once
// IpCode: a behaviour that turns a dotted IPv4 address text into one 32-bit number.
#include <cstdint>
#include <string_view>

#include "platform/engine/Behaviour.h"

namespace game {

class IpCode : public engine::Behaviour {
public:
    // ((a * 256 + b) * 256 + c) * 256 + d of the four parts of "a.b.c.d", wrapping in 32 bits
    // ("255.255.255.255" -> -1); 0 when `ip` is empty or does not have exactly four parts.
    // Throws FormatError when a part is not a 32-bit integer.
    static int32_t IPtoInt(std::string_view ip);
};

}  // namespace game
