/*
 * Keeps a moment as 100 ns ticks from 0001-01-01 and converts to and from calendar fields in
 * integer arithmetic. FromParts goes through DaysFromCivil and Date undoes it, so both must keep
 * the same March-based year and 306-day offset. Tick values out of range are clamped, while
 * invalid parts give a default DateTime.
 */
#include "core/DateTime.h"

#include <chrono>
#include <cstdio>

namespace game {
namespace {

// Days from 0001-01-01 to year-month-day of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Counted from 0000-03-01 so that the leap day ends the year.
    y -= m <= 2;
    const int64_t era = y / 400;  // y >= 0 here
    const int64_t yoe = y - era * 400;
    // Days before the month in a year starting in March: April is month 1, and (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 0001-01-01, y is 0 and doy is 306, so the result is
    // 0.
    return era * 146097 + doe - 306;  // 0000-03-01 is 306 days before 0001-01-01
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks) {
    return DateTime(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks);
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The month is tested before DaysInMonth runs, which keeps its table index valid.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return DateTime();
    int64_t ticks = DaysFromCivil(year, month, day) * TicksPerDay +
                    ((static_cast<int64_t>(hour) * 60 + minute) * 60 + second) * TicksPerSecond +
                    millisecond * TicksPerMillisecond;
    return DateTime(ticks);
}

DateTime DateTime::UtcNow() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // 100 ns steps; the machine clock is far inside the range.
    int64_t ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(since).count();
    return FromTicks(UnixEpochTicks + ticks);
}

DateTime::Civil DateTime::Date() const {
    // Inverse of DaysFromCivil.
    const int64_t z = ticks_ / TicksPerDay + 306;
    const int64_t era = z / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections remove leap days so that a cycle's last day stays in its year: doe 146096
    // gives 145999 / 365 = 399, not 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so they belong to the next calendar year.
    const int64_t y = yoe + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

int DateTime::Year() const {
    return Date().year;
}
int DateTime::Month() const {
    return Date().month;
}
int DateTime::Day() const {
    return Date().day;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t sum = 0;
    // A sum that overflows int64 takes the end of the range in the direction of the step.
    if (__builtin_add_overflow(ticks_, ticks, &sum)) sum = ticks < 0 ? 0 : MaxTicks;
    return FromTicks(sum);
}

DateTime DateTime::AddMilliseconds(int64_t milliseconds) const {
    int64_t ticks = 0;
    if (__builtin_mul_overflow(milliseconds, TicksPerMillisecond, &ticks))
        return FromTicks(milliseconds < 0 ? 0 : MaxTicks);
    return AddTicks(ticks);
}

std::string DateTime::ToString() const {
    Civil c = Date();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(),
                  Second());
    return text;
}

}  // namespace game
