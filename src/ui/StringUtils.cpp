/*
 * Turns times, counts, names and point lists into text, and reads point lists back. Integers pass
 * through Num and two-digit fields mostly through TwoDigits, while secondsToStr and secondsToStr2
 * share one split of the milliseconds. For sort keys a string is cut into UTF-8 characters, each
 * is converted to GB2312, and a two-byte code is looked up in a table of letter ranges. Unit words
 * are fetched by key from XmlFile, and timeToNow also reads the server clock of GlobalData.
 */
#include "ui/StringUtils.h"

#include <iconv.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "core/FormatError.h"
#include "core/NumberFormat.h"
#include "core/TextParse.h"
#include "platform/engine/Debug.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// The value passes through double, so whole numbers are exact up to 2^53 in magnitude.
std::string Num(int64_t value) {
    return FormatDouble(static_cast<double>(value));
}

// "0" and the number. Built by appending: gcc's -Wrestrict misreads the insert at the front
// that "0" + std::string does.
std::string LeadingZero(int64_t value) {
    std::string out = "0";
    out += Num(value);
    return out;
}

// Two digits with a leading zero below 10 (the value itself from 10 on).
std::string TwoDigits(int64_t value) {
    return value < 10 ? LeadingZero(value) : Num(value);
}

// a - b with two's-complement wrap (server times are untrusted).
int64_t WrapSub(int64_t a, int64_t b) {
    // Unsigned subtraction wraps by definition, where overflow of signed operands would be
    // undefined.
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

std::string Text(std::string_view key) {
    return XmlFile::Instance().GetText(key);
}

// The byte length of the UTF-8 sequence starting at s[i] (1 for a byte that starts none).
size_t Utf8Length(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The top bits of the first byte give the length: 0xE4 >> 4 is 0xE, so that sequence has three
    // bytes.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the string counts as one byte, so callers stay in range and
    // still move forward.
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    }
    return n;
}

// UTF-8 to GB2312 through the C library's converter (one per call of the helpers). Without
// the converter every character comes back unchanged (logged once).
class GbEncoder {
public:
    GbEncoder() : cd_(iconv_open("GB2312", "UTF-8")) {
        if (!ok()) {
            // The initialiser of a local static runs once per process, which limits the message to
            // one however many encoders are made.
            static const bool logged = [] {
                engine::Debug::LogError("iconv cannot convert UTF-8 to GB2312; names sort unchanged");
                return true;
            }();
            (void)logged;
        }
    }
    ~GbEncoder() {
        if (ok()) iconv_close(cd_);
    }
    // The object owns the descriptor; a copy would close it a second time.
    GbEncoder(const GbEncoder&) = delete;
    GbEncoder& operator=(const GbEncoder&) = delete;

    // The GB2312 bytes of one character; empty when it has none.
    std::string Encode(std::string_view ch) {
        if (!ok()) return {};
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // fresh shift state
        std::array<char, 16> out{};
        char* in = const_cast<char*>(ch.data());
        size_t inLeft = ch.size();
        char* o = out.data();
        size_t outLeft = out.size();
        // A failed conversion or leftover input counts as "no GB2312 form", which SpellWith
        // answers with the character itself.
        if (iconv(cd_, &in, &inLeft, &o, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return {};
        return std::string(out.data(), out.size() - outLeft);
    }

private:
    // iconv_open signals failure with (iconv_t)-1, not with null.
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_;
};

std::string SpellWith(GbEncoder& gb, std::string_view cnChar) {
    std::string bytes = gb.Encode(cnChar);
    if (bytes.size() < 2) return std::string(cnChar);
    // The casts matter where char is signed: bytes 0xB0 0xA1 must give 176 * 256 + 161 = 45217,
    // the first code of the table, not a negative number.
    int32_t code = static_cast<unsigned char>(bytes[0]) * 256 + static_cast<unsigned char>(bytes[1]);
    return StringUtils::SpellOfGbCode(code);
}

// Points are collected in a local vector and moved into path at the end, so a number that fails to
// parse leaves path as it was. An empty list also leaves it alone.
void ParsePairs(std::vector<engine::Vector2>& path, std::string_view moveList) {
    if (moveList.empty()) return;
    std::vector<std::string_view> parts = SplitText(moveList, ',');
    std::vector<engine::Vector2> points;
    points.reserve(parts.size() / 2);
    // Stops when no full pair is left: "1,2,3" gives the one point (1, 2). The trailing comma that
    // PathToString writes therefore adds no point.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::optional<float> x = ParseFloat(parts[i]), y = ParseFloat(parts[i + 1]);
        if (!x || !y) throw FormatError("a point of the path is not a number");
        points.push_back(engine::Vector2(*x, *y));
    }
    path = std::move(points);
}

}  // namespace

std::string StringUtils::MD5(std::string_view str) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // EVP_Digest returns 1 on success and stores the digest length in size, which the loop below
    // relies on.
    if (EVP_Digest(str.data(), str.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High half of the byte first: 0x3F becomes "3F".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0xF];
    }
    return out;
}

std::string StringUtils::convertTime(int32_t time, bool hourEnabled) {
    std::string out;
    if (hourEnabled) {
        int32_t hours = time / 3600;
        if (time >= 36000)
            out += Num(hours) + ":";
        else if (time >= 3600)
            out += LeadingZero(hours) + ":";
        else
            out += "00:";
    }
    // Must follow the hours, which need the full time. The limits 600 and 60 below then test the
    // remaining seconds: 36125 leaves 125, so the minutes are 2 and get a leading zero.
    time %= 3600;
    int32_t minutes = time / 60;
    if (time >= 600)
        out += Num(minutes) + ":";
    else if (time >= 60)
        out += LeadingZero(minutes) + ":";
    else
        out += "00:";
    int32_t seconds = time % 60;
    if (seconds >= 10)
        out += Num(seconds);
    else if (seconds >= 1)
        out += LeadingZero(seconds);
    else
        out += "00";
    return out;
}

std::string StringUtils::FormatTimeSecond(int64_t time) {
    // Each field takes its share and passes on the rest: 45296789 ms gives 12 hours, 2096789 left
    // gives 34 minutes, 56789 left gives 56 seconds. A negative time fails each test and yields
    // "00:00:00".
    std::string out = time >= 3600000 ? TwoDigits(time / 3600000) : "00";
    int64_t rest = time >= 3600000 ? time % 3600000 : time;
    out += ":";
    out += rest >= 60000 ? TwoDigits(rest / 60000) : "00";
    if (rest >= 60000) rest %= 60000;
    out += ":";
    out += rest >= 1000 ? TwoDigits(rest / 1000) : "00";
    return out;
}

namespace {

struct Hms {
    int32_t hours = 0, minutes = 0, seconds = 0;
};

Hms SplitMilliseconds(int64_t time64) {
    // The milliseconds are kept in 32 bits, as the servers send them: a larger value wraps.
    int32_t time = static_cast<int32_t>(time64);
    int32_t s = time / 1000;
    Hms r;
    // The limits lie one second past the full minute and the full hour, so 60999 stays 60 seconds
    // while 61000 becomes 1 minute 1 second.
    if (time < 61000) {
        r.seconds = s;
    } else if (time < 3601000) {
        r.minutes = time / 60000;
        r.seconds = s % 60;
    } else {
        r.hours = time / 3600000;
        r.minutes = (s - r.hours * 3600) / 60;
        r.seconds = (s - r.hours * 3600) % 60;
    }
    return r;
}

}  // namespace

std::string StringUtils::secondsToStr(int64_t time) {
    Hms t = SplitMilliseconds(time);
    return parseStr(t.hours) + ":" + parseStr(t.minutes) + ":" + parseStr(t.seconds);
}

std::string StringUtils::secondsToStr2(int64_t time) {
    Hms t = SplitMilliseconds(time);
    return parseStr(t.minutes) + ":" + parseStr(t.seconds);
}

std::string StringUtils::parseStr(int32_t time) {
    return TwoDigits(time);
}

std::string StringUtils::timeToStr(int64_t time) {
    if (time < 61) return Num(time) + Text("time_second");
    int64_t m = time / 60;
    // The rest is printed even when it is 0: 120 gives 2 minutes and 0 seconds, 125 gives 2 and 5.
    int64_t r = time - 60 * m;
    return Num(m) + Text("time_minute") + Num(r) + Text("time_second");
}

std::string StringUtils::timeToNow(int64_t time) {
    int64_t d = WrapSub(GlobalData::get_Instance().GetSystemTime(), time);
    // The limits are in milliseconds, the counts come from whole seconds, and one unit is shown,
    // rounded down: a difference of 5400000 ms is 5400 s and reads as 1 hour.
    int64_t s = d / 1000;
    if (d < 60000) return Num(s) + Text("time_second_ago");
    if (d < 3600000) return Num(s / 60) + Text("time_minute_ago");
    if (d < 86400000) return Num(s / 3600) + Text("time_hour_ago");
    if (d < 777600000) return Num(s / 86400) + Text("time_day_ago");
    return Text("time_long_ago");
}

std::string StringUtils::parseNum(int32_t num) {
    if (num <= 1000) return Num(num);
    return Num(num / 1000) + "k";
}

std::string StringUtils::SpellOfGbCode(int32_t code) {
    // Letter i covers the codes from kBounds[i] up to but not including kBounds[i + 1], so 26
    // letters need 27 ascending bounds. Code 45300 lies between 45253 and 45761 and gives "b".
    // Equal neighbours make an empty range, so "i", "u" and "v" are not returned.
    static constexpr std::array<int32_t, 27> kBounds = {
        45217, 45253, 45761, 46318, 46826, 47010, 47297, 47614, 48119, 48119, 49062, 49324, 49896, 50371,
        50614, 50622, 50906, 51387, 51446, 52218, 52698, 52698, 52698, 52980, 53689, 54481, 55290};
    for (size_t i = 0; i < 26; ++i) {
        if (kBounds[i] <= code && code < kBounds[i + 1]) return std::string(1, static_cast<char>('a' + i));
    }
    return "*";
}

std::string StringUtils::getSpell(std::string_view cnChar) {
    GbEncoder gb;
    return SpellWith(gb, cnChar);
}

std::string StringUtils::GetChineseSpell(std::string_view strText) {
    // One converter serves the whole string instead of being opened again for each character.
    GbEncoder gb;
    std::string out;
    for (size_t i = 0; i < strText.size();) {
        // At least 1, so the loop ends on malformed text too.
        size_t n = Utf8Length(strText, i);
        out += SpellWith(gb, strText.substr(i, n));
        i += n;
    }
    return out;
}

void StringUtils::StringToGrid(std::vector<engine::Vector2>& path, std::string_view moveList) {
    ParsePairs(path, moveList);
}

void StringUtils::ToPath(std::vector<engine::Vector2>& path, std::string_view moveList) {
    ParsePairs(path, moveList);
}

std::string StringUtils::PathToString(const std::vector<engine::Vector2>& path) {
    std::string out;
    for (const engine::Vector2& p : path) out += FormatFloat(p.x) + "," + FormatFloat(p.y) + ",";
    return out;
}

}  // namespace game
