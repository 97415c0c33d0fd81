/*
 * Turns attribute texts into numbers, vectors and lists. ReadText brings an attribute to text
 * whichever kind it was stored as, and the list and vector parsers split that text and pass each
 * numeric part to ParseTableInt or ParseTableFloat. Those two hold the strict number rules, so a
 * bad part raises the same TableFormatError wherever it sits. Nothing here keeps state between
 * calls.
 */
#include "tables/TableValues.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "tables/TbXml.h"

namespace game {
namespace {

// A fixed set of characters, independent of the locale; std::isspace would also be undefined for a
// negative char.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Being noreturn, it lets the parsers go on after the check without a fallback return.
[[noreturn]] void Malformed(std::string_view what, std::string_view part) {
    throw TableFormatError(std::string(what) + " \"" + std::string(part) + "\"");
}

}  // namespace

std::string_view TrimText(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// std::from_chars takes neither white space nor a leading "+", so both are removed first. It also
// stops quietly at the first foreign character, hence the comparison with the end: "12a" would
// otherwise give 12.
int32_t ParseTableInt(std::string_view part) {
    std::string_view t = TrimText(part);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) Malformed("not an integer:", part);
    return value;
}

float ParseTableFloat(std::string_view part) {
    std::string_view t = TrimText(part);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    // Words such as "inf" and "nan" are not numbers of a table.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
        Malformed("not a number:", part);
    return value;
}

// A stored 5.0 gives "5" by the quick path, while 0.5 goes to GetStringValue. A missing attribute
// is neither text nor number and gives an empty text.
std::string ReadText(const TbXmlNode& row, std::string_view name) {
    TbXmlValue v = row.GetValue(name);
    if (auto* s = std::get_if<std::string_view>(&v)) return std::string(*s);
    if (auto* d = std::get_if<double>(&v)) {
        // Whole numbers below 10^15 print as plain integers in the general format.
        if (std::fabs(*d) < 1e15 && std::trunc(*d) == *d) {
            char buf[24];
            auto res = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(*d));
            return std::string(buf, res.ptr);
        }
        return row.GetStringValue(name);
    }
    return {};
}

std::string GetTrimmedText(const TbXmlNode& row, std::string_view name) {
    // A text is trimmed where it lies and copied once; a number's text has no spaces to trim.
    TbXmlValue v = row.GetValue(name);
    if (auto* s = std::get_if<std::string_view>(&v)) return std::string(TrimText(*s));
    return ReadText(row, name);
}

// The empty test comes before any trimming, so a text of blanks raises even with emptyIsZero. A
// stored 12.0 gives 12, but 1.5 raises.
int32_t GetIntFromText(const TbXmlNode& row, std::string_view name, bool emptyIsZero) {
    std::string text = ReadText(row, name);
    if (emptyIsZero && text.empty()) return 0;
    return ParseTableInt(text);
}

engine::Vector3 ParseVector(std::string_view text) {
    auto parts = SplitText(text, ',');
    if (parts.size() < 3) Malformed("not a vector x,y,z:", text);
    return engine::Vector3(ParseTableFloat(parts[0]), ParseTableFloat(parts[1]), ParseTableFloat(parts[2]));
}

// "1.5,2,3" raises here, though ParseVector accepts it.
engine::Vector3 ParseIntVector(std::string_view text) {
    auto parts = SplitText(text, ',');
    if (parts.size() < 3) Malformed("not a vector x,y,z:", text);
    return engine::Vector3(static_cast<float>(ParseTableInt(parts[0])),
                           static_cast<float>(ParseTableInt(parts[1])),
                           static_cast<float>(ParseTableInt(parts[2])));
}

// Lenient about the number of parts alone: "1,2" gives zeros, but "1,x,3" still raises.
engine::Vector3 ParseLenientVector(std::string_view text) {
    if (text.empty()) return engine::Vector3(0, 0, 0);
    auto parts = SplitText(text, ',');
    if (parts.size() != 3) return engine::Vector3(0, 0, 0);
    return engine::Vector3(ParseTableFloat(parts[0]), ParseTableFloat(parts[1]), ParseTableFloat(parts[2]));
}

// The attributes must be stored as numbers; a missing one or a text gives 0 for its component and
// does not raise.
engine::Vector3 GetXYZVector(const TbXmlNode& row, std::string_view x, std::string_view y,
                             std::string_view z) {
    return engine::Vector3(row.GetFloatValue(x), row.GetFloatValue(y), row.GetFloatValue(z));
}

// Cuts the parts in place instead of building a list of views. The loop ends after the part with
// no separator behind it, so an empty text still parses one empty part and raises.
std::vector<int32_t> ParseIntList(std::string_view text, char separator) {
    std::vector<int32_t> list;
    list.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), separator)) + 1);  // one allocation
    for (;;) {
        size_t at = text.find(separator);
        list.push_back(ParseTableInt(text.substr(0, at)));
        if (at == std::string_view::npos) return list;
        text.remove_prefix(at + 1);
    }
}

std::vector<float> ParseFloatList(std::string_view text, char separator) {
    std::vector<float> list;
    for (std::string_view part : SplitText(text, separator)) list.push_back(ParseTableFloat(part));
    return list;
}

// Parts keep their white space, and an empty text gives a list with one empty entry.
std::vector<std::string> ParseTextList(std::string_view text, char separator) {
    std::vector<std::string> list;
    for (std::string_view part : SplitText(text, separator)) list.emplace_back(part);
    return list;
}

// A trailing ";" leaves an empty last group, which ParseVector rejects.
std::vector<engine::Vector3> ParseVectorList(std::string_view text) {
    std::vector<engine::Vector3> list;
    for (std::string_view group : SplitText(text, ';')) list.push_back(ParseVector(group));
    return list;
}

}  // namespace game
