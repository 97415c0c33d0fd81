#pragma once
// DateTime: a date and time without zone, counted in ticks of 100 ns since 0001-01-01 00:00:00,
// the form in which the client shows server times. Values are kept inside
// 0001-01-01 00:00:00 .. 9999-12-31 23:59:59.9999999: arithmetic that would leave that range
// stops at its edge, so a wild server time gives an edge date instead of undefined arithmetic.
//
//   DateTime t = DateTime::FromParts(1970, 1, 1, 8);     // 1970-01-01 08:00:00
//   t.AddMilliseconds(1500).Second();                     // 1
#include <compare>
#include <cstdint>
#include <string>

namespace game {

class DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerDay = 86400 * TicksPerSecond;
    static constexpr int64_t MaxTicks = 3155378975999999999;           // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621355968000000000;      // 1970-01-01 00:00:00

    constexpr DateTime() = default;  // 0001-01-01 00:00:00
    // Ticks outside 0 .. MaxTicks are clamped.
    static DateTime FromTicks(int64_t ticks);
    // A calendar date and time; fields outside their ranges (month 1-12, day of that month,
    // hour 0-23, minute and second 0-59, millisecond 0-999) give 0001-01-01 00:00:00.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    // The machine's clock in UTC.
    static DateTime UtcNow();

    int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;  // 1-12
    int Day() const;    // 1-31
    int Hour() const { return static_cast<int>(ticks_ / (3600 * TicksPerSecond) % 24); }
    int Minute() const { return static_cast<int>(ticks_ / (60 * TicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    // Clamped at the ends of the range.
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(int64_t milliseconds) const;

    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    explicit constexpr DateTime(int64_t ticks) : ticks_(ticks) {}
    struct Civil {
        int year, month, day;
    };
    Civil Date() const;

    int64_t ticks_ = 0;
};

}  // namespace game
