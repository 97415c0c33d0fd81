/*
 * Cuts a float to an integer by parsing its text up to the decimal point, with a numeric fallback.
 */
#include <charconv>
#include <string>

#include "core/CommonUtils.h"
#include "core/NumberFormat.h"

namespace game {

int32_t CommonUtils::FloorToInt(float value) {
    const std::string text = FormatFloat(value);
    if (text.find('E') == std::string::npos) {
        const size_t dot = text.find('.');
        const size_t end = dot == std::string::npos ? text.size() : dot;
        int32_t result = 0;
        auto [last, ec] = std::from_chars(text.data(), text.data() + end, result);
        if (ec == std::errc() && last == text.data() + end) return result;
    }
    // The qualifier selects the namespace function; without it this member would call itself.
    return game::FloorToInt(value);  // the clamped truncation
}

}  // namespace game
