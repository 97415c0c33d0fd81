/*
 * Turns the four time texts of a boss row into minutes of the day and two ready display texts,
 * then answers from the minutes alone which state a given time falls in. FromRow parses all four
 * texts before it writes to its output, so a rejected row leaves that output as it was. StatusAt
 * needs the fields FromRow fills, while RowOfDay depends only on the date.
 */
#include "city/WorldBossHours.h"

#include <optional>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "tables/ActivityRows.h"

namespace game {

namespace {

struct HourMinute {
    int h = 0, m = 0;
};

std::optional<HourMinute> Read(const std::string& text) {
    const std::vector<std::string_view> parts = SplitText(text, ':');
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int32_t> h = ParseInt32(parts[0]);
    const std::optional<int32_t> m = ParseInt32(parts[1]);
    // Hour 24 is refused, so the latest time a window can end is 23:59.
    if (!h || !m || *h < 0 || *h > 23 || *m < 0 || *m > 59) return std::nullopt;
    return HourMinute{*h, *m};
}

std::string Text(HourMinute a, HourMinute b, bool padLastZero) {
    return std::to_string(a.h) + ":" + std::to_string(a.m) + "-" + std::to_string(b.h) + ":" +
           (padLastZero && b.m == 0 ? std::string("00") : std::to_string(b.m));
}

}  // namespace

bool WorldBossHours::FromRow(const WorldBossInfo& row, WorldBossHours& out) {
    const auto b1 = Read(row.m_BeginTime1), e1 = Read(row.m_EndTime1), b2 = Read(row.m_BeginTime2),
               e2 = Read(row.m_EndTime2);
    if (!b1 || !e1 || !b2 || !e2) {
        Logger::LogWarning("WorldBossHours: boss row " + std::to_string(row.m_BossId) + " has a time that is not h:m");
        return false;
    }
    // "12:30" becomes 12 * 60 + 30 = 750.
    out.b1 = b1->h * 60 + b1->m;
    out.e1 = e1->h * 60 + e1->m;
    out.b2 = b2->h * 60 + b2->m;
    out.e2 = e2->h * 60 + e2->m;
    // Windows 12:0 to 12:30 and 20:0 to 21:0 read "12:0-12:30" and "20:0-21:00".
    out.firstHours = Text(*b1, *e1, false);
    out.secondHours = Text(*b2, *e2, true);
    return true;
}

int32_t WorldBossHours::RowOfDay(const DateTime& date) {
    // Day 0 of the calendar (0001-01-01) was a Monday.
    const int64_t weekday = (date.Ticks() / DateTime::TicksPerDay) % 7;  // 0 Monday ... 6 Sunday
    // Sunday is tested first because 6 is even and would otherwise take row 9.
    if (weekday == 6) return 11;
    return weekday % 2 == 0 ? 9 : 10;
}

WorldBossHours::Status WorldBossHours::StatusAt(int hour, int minute) const {
    const int t = hour * 60 + minute;
    if ((t >= b1 && t <= e1) || (t >= b2 && t <= e2)) return Status::Open;
    if (t > e1 && t < b2) return Status::SecondHours;
    return Status::FirstHours;
}

}  // namespace game
