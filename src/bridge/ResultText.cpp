/*
 * Parses the key=value texts that come back from native code into records, arrays and flags. The
 * readers first cut the raw text with Split and only then run Unescape on the parts, so an escaped
 * "&" or "=" inside a value does not act as a separator. getResultInfo and ReadNetworkInfo share
 * ReadPairs, which refuses a repeated key, while GetArgs and ReadSinglePair cut the text
 * themselves. Failures travel in the returned ReadResult.
 */
#include "bridge/ResultText.h"

#include <map>

#include "core/TextParse.h"

namespace game {

namespace resulttext {

std::string Unescape(std::string_view part) {
    std::string out;
    out.reserve(part.size());
    for (size_t i = 0; i < part.size(); ++i) {
        // Two characters must follow the "%", so a cut-off "%2" at the end is copied as it stands.
        // A decoded character is not looked at again: "%2526" becomes "%26", not "&".
        if (part[i] == '%' && i + 2 < part.size()) {
            std::string_view code = part.substr(i + 1, 2);
            char c = code == "25" ? '%' : code == "26" ? '&' : code == "3D" ? '=' : '\0';
            if (c != '\0') {
                out += c;
                i += 2;
                continue;
            }
        }
        out += part[i];
    }
    return out;
}

// The parts are views into the caller's text and must not outlive it. The result has at least one
// element, even for an empty text; "a=" cut at "=" gives "a" and an empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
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

}  // namespace resulttext

namespace {

using resulttext::Split;
using resulttext::Unescape;
using PairMap = std::map<std::string, std::string, std::less<>>;

// Pieces at "&", each at "="; a piece with two or more parts gives (first, second). A key given
// twice is refused (false, with the key in `repeated`).
bool ReadPairs(std::string_view text, PairMap& pairs, std::string& repeated) {
    for (std::string_view piece : Split(text, '&')) {
        auto parts = Split(piece, '=');
        if (parts.size() < 2) continue;
        std::string key = Unescape(parts[0]);
        // Keys are compared after unescaping. The check is needed because emplace alone would
        // silently keep the first value.
        if (pairs.count(key)) {
            repeated = key;
            return false;
        }
        pairs.emplace(std::move(key), Unescape(parts[1]));
    }
    return true;
}

const std::string* Find(const PairMap& pairs, std::string_view key) {
    auto it = pairs.find(key);
    return it == pairs.end() ? nullptr : &it->second;
}

std::optional<std::string> Optional(const PairMap& pairs, std::string_view key) {
    if (const std::string* value = Find(pairs, key)) return *value;
    return std::nullopt;
}

}  // namespace

ReadResult<std::optional<RegisterResult>> getResultInfo(const std::optional<std::string>& str) {
    using Result = ReadResult<std::optional<RegisterResult>>;
    if (!str || str->empty()) return {};
    PairMap pairs;
    std::string repeated;
    if (!ReadPairs(*str, pairs, repeated)) return Result::Fail("the key \"" + repeated + "\" is given twice");
    const std::string* code = Find(pairs, "msgcode");
    if (!code) code = Find(pairs, "msgCode");
    if (!code) return {};
    const std::string* message = Find(pairs, "message");
    // This is an ok result holding no record, unlike Fail. The test runs before the number is
    // parsed, so "msgcode=x" without a message gives no record, not an error.
    if (!message || message->empty() || code->empty()) return {};
    std::optional<int32_t> number = ParseInt32(*code);
    if (!number) return Result::Fail("the result code is not a 32-bit decimal number");
    RegisterResult result;
    result.msgCode = *number;
    result.message = *message;
    result.aid = Optional(pairs, "aid");
    result.passport = Optional(pairs, "passport");
    result.passwd = Optional(pairs, "passwd");
    Result out;
    out.value = std::move(result);
    return out;
}

ReadResult<ChannelArgs> GetArgs(const std::optional<std::string>& args) {
    using Result = ReadResult<ChannelArgs>;
    if (!args) return Result::Fail("the text is absent");
    Result out;
    for (std::string_view piece : Split(*args, '&')) {
        auto parts = Split(piece, '=');
        if (parts.size() < 2) continue;
        std::string value = Unescape(parts[1]);
        // Joins the further parts with "=" again after unescaping each one: "loginStr=a=b%3Dc"
        // gives "a=b=c".
        for (size_t i = 2; i < parts.size(); ++i) value.append("=").append(Unescape(parts[i]));
        std::string key = Unescape(parts[0]);
        int slot = key == "ret" ? 0 : key == "uin" ? 1 : key == "sessionId" ? 2 : key == "loginStr" ? 3 : -1;
        if (slot >= 0) out.value[static_cast<size_t>(slot)] = std::move(value);
    }
    return out;
}

ReadResult<bool> ReadNetworkInfo(const std::optional<std::string>& result) {
    using Result = ReadResult<bool>;
    PairMap pairs;
    std::string repeated;
    // The temporary from value_or lives until this condition has been evaluated, which suffices
    // because the map holds its own strings. An absent text acts like an empty one and fails below
    // at "deviceName".
    if (!ReadPairs(result.value_or(std::string()), pairs, repeated))
        return Result::Fail("the key \"" + repeated + "\" is given twice");
    for (std::string_view key : {"deviceName", "freeMemory", "gameVersion", "net", "sysVersion", "useMemory"})
        if (!Find(pairs, key)) return Result::Fail("the key \"" + std::string(key) + "\" is missing");
    Result out;
    // The loop above has established that "net" is present, so Find cannot return nullptr here. An
    // empty value counts as online too.
    out.value = *Find(pairs, "net") != "0";
    return out;
}

ReadResult<std::string> ReadSinglePair(const std::optional<std::string>& text, bool needsPair) {
    using Result = ReadResult<std::string>;
    if (!text) return Result::Fail("the text is absent");
    auto parts = Split(*text, '=');
    if (parts.size() < 2) {
        if (needsPair) return Result::Fail("the text has no \"=\"");
        return {};
    }
    Result out;
    out.value = Unescape(parts[1]);
    return out;
}

}  // namespace game
