#pragma once
// WorldBossHours: what the activity screen shows and does for the world boss at a time of day.
// The day's boss row holds two windows b1-e1 and b2-e2 ("h:m" texts). By minutes of the day:
// before b1 and after e2 the first window's hours (A) and closed; within a window, ends
// included, open and go; between the windows the second window's hours (B) and closed. A reads
// "b1h:b1m-e1h:e1m" and B "b2h:b2m-e2h:e2m" in decimal without leading zeros, except that B's
// last minutes read "00" when they are 0.
// Comparing whole minutes of the day keeps the entry alive inside a window: comparing hours
// alone would leave the line unchanged and the tap dead between a window's first and last hour.
#include <cstdint>
#include <string>

namespace game {

struct WorldBossInfo;
class DateTime;

struct WorldBossHours {
    enum class Status { FirstHours, Open, SecondHours };

    int b1 = 0, e1 = 0, b2 = 0, e2 = 0;  // minutes of the day
    std::string firstHours;                // A
    std::string secondHours;               // B

    // The windows of a boss row; false (logged) when a time text does not read "h:m".
    static bool FromRow(const WorldBossInfo& row, WorldBossHours& out);
    // The boss row of the weekday: Monday, Wednesday, Friday 9; Tuesday, Thursday, Saturday
    // 10; Sunday 11.
    static int32_t RowOfDay(const DateTime& date);

    Status StatusAt(int hour, int minute) const;
    bool CanGo(int hour, int minute) const { return StatusAt(hour, minute) == Status::Open; }
};

}  // namespace game
