/*
 * Folds the parts of a dotted address into one number, first part highest; a text of the wrong
 * shape gives 0, while a part that is no number throws.
 */
#include "core/IpCode.h"

#include "core/FormatError.h"
#include "core/TextParse.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

int32_t IpCode::IPtoInt(std::string_view ip) {
    if (ip.empty()) return 0;
    std::vector<std::string_view> parts = SplitText(ip, '.');
    if (parts.size() != 4) return 0;
    // Unsigned arithmetic wraps as the 32-bit original did, without signed overflow.
    uint32_t value = 0;
    for (std::string_view part : parts) {
        std::optional<int32_t> n = ParseInt32(part);
        if (!n) throw FormatError("an address part is not a number");
        value = value * 256u + static_cast<uint32_t>(*n);
    }
    return static_cast<int32_t>(value);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::IpCode)
