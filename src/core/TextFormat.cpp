/*
 * Builds the output in one left-to-right pass, copying plain text and putting arguments in place
 * of numbered items. Inserted arguments are not scanned again, so braces inside them stay literal.
 */
#include "core/TextFormat.h"

namespace game {

std::string FormatComposite(std::string_view format, std::span<const std::string> args, bool* missing) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            out += '}';
            i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // An item: digits, then an optional ",alignment" or ":format", then "}".
        const size_t close = format.find('}', i + 1);
        size_t j = i + 1;
        size_t index = 0;
        bool digits = false;
        // The bound keeps index below 1000000, so it cannot overflow. In "{1234567}" the loop
        // stops on the 7, which fails the item test below.
        while (j < format.size() && format[j] >= '0' && format[j] <= '9' && index < 100000) {
            index = index * 10 + static_cast<size_t>(format[j] - '0');
            digits = true;
            ++j;
        }
        const bool item = digits && close != std::string_view::npos &&
                          (j == close || format[j] == ',' || format[j] == ':');
        if (!item) {
            out += c;
            // Only the brace is consumed and scanning resumes right after it, so "{x{0}" still
            // gets its "{0}" filled in.
            ++i;
            continue;
        }
        if (index < args.size()) {
            out += args[index];
        } else {
            if (missing) *missing = true;
            out.append(format.substr(i, close + 1 - i));
        }
        i = close + 1;
    }
    return out;
}

}  // namespace game
