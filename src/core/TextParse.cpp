/*
 * Turns text into numbers or pieces and reports bad numbers as nullopt. Both parsers trim the
 * text, drop a plus sign and pass the rest to from_chars, accepting it only when it was consumed
 * to the end. SplitStrings copies the views that SplitText finds.
 */
#include "core/TextParse.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {

std::string_view Trim(std::string_view s) {
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view Unsigned(std::string_view s) {
    s = Trim(s);
    // from_chars takes no leading plus, so it is removed here. "+-5" keeps its plus and is refused
    // instead of being read as -5.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    return s;
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) {
    std::string_view s = Unsigned(text);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // An early end means trailing characters, so "12a" is refused; a number outside int32 is
    // reported through ec.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    std::string_view s = Unsigned(text);
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars also reads "inf" and "nan", which the isfinite test turns away.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<std::string> SplitStrings(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::string_view part : SplitText(text, separator)) parts.emplace_back(part);
    return parts;
}

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // An empty word matches at every position, so the loop would never end.
    if (what.empty()) return;
    size_t at = 0;
    while ((at = text.find(what, at)) != std::string::npos) {
        text.replace(at, what.size(), with);
        // Stepping over the inserted text matters: replacing "a" with "aa" would otherwise keep
        // matching its own output.
        at += with.size();
    }
}

}  // namespace game
