#pragma once
// StringUtils: stateless text helpers of the screens and the senders: digests, count-down and
// elapsed-time texts, short number texts, pinyin initials for sorting names, and point lists
// written as text. Numbers become text in the game's general number format.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace game {

class StringUtils {
public:
    // MD5 of the UTF-8 bytes of `str` as 32 upper-case hexadecimal digits. Signs the user
    // verification and the role log-in.
    static std::string MD5(std::string_view str);

    // ---- time texts ------------------------------------------------------------------------
    // Seconds as "mm:ss", or "hh:mm:ss" when hourEnabled (without it the hours are dropped):
    // 3725 -> "01:02:05" / "02:05". Fields below 10 get a leading "0"; negative fields "00".
    static std::string convertTime(int32_t time, bool hourEnabled);
    // Milliseconds as "hh:mm:ss" (hours may run past 99).
    static std::string FormatTimeSecond(int64_t time);
    // Milliseconds (taken as a 32-bit number) as "hh:mm:ss", where up to 60999 ms count as
    // seconds (60500 -> "00:00:60") and up to 3600999 ms as minutes (3600500 -> "00:60:00").
    static std::string secondsToStr(int64_t time);
    // The same as "mm:ss" (hours dropped).
    static std::string secondsToStr2(int64_t time);
    // A two-digit field: "0" + value below 10, else the value.
    static std::string parseStr(int32_t time);
    // Seconds as a sentence: below 61 "<n><time_second>", else
    // "<m><time_minute><r><time_second>" (texts of the Text table).
    static std::string timeToStr(int64_t time);
    // How long ago server time `time` (ms) was by GlobalData's server clock: seconds, minutes,
    // hours or days followed by "time_second_ago", "time_minute_ago", "time_hour_ago",
    // "time_day_ago", or "time_long_ago" alone from nine days on.
    static std::string timeToNow(int64_t time);
    // The number when 1000 or less, else its whole thousands and "k" (25999 -> "25k").
    static std::string parseNum(int32_t num);

    // ---- pinyin initials -----------------------------------------------------------------
    // getSpell of every character (code point) in turn, joined: a sort key for names. Without
    // a GB2312 converter on the system every character comes back unchanged (logged once).
    static std::string GetChineseSpell(std::string_view strText);
    // The pinyin initial ("a" to "z") of one character by its GB2312 code, "*" for a GB2312
    // character outside the initials' ranges; a character GB2312 writes as one byte, or
    // cannot write at all, comes back unchanged.
    static std::string getSpell(std::string_view cnChar);
    // The initial of a two-byte GB2312 code (first byte * 256 + second), or "*".
    static std::string SpellOfGbCode(int32_t code);

    // ---- point lists ---------------------------------------------------------------------
    // When moveList is not empty: replaces path by the points of the numbers of moveList
    // split at "," taken in pairs (x, y); an odd last number is ignored. Throws FormatError
    // (path unchanged) when a number does not parse.
    static void StringToGrid(std::vector<engine::Vector2>& path, std::string_view moveList);
    static void ToPath(std::vector<engine::Vector2>& path, std::string_view moveList);  // the same
    // Every point as x "," y ",", one after another (the trailing comma included).
    static std::string PathToString(const std::vector<engine::Vector2>& path);
};

}  // namespace game
