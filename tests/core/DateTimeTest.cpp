// Dates without zone, as the server clock is shown: calendar parts, range ends, arithmetic.
#include <gtest/gtest.h>

#include <climits>

#include "core/DateTime.h"

namespace game::date_time_test {
namespace {

// Each row is checked in both directions: parts to ticks against a known count, then ticks back to
// parts. A millisecond is 10000 ticks, so the last row lies 9999 ticks below MaxTicks: parts
// cannot name anything finer.
TEST(DateTime, CalendarPartsRoundTrip) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        int64_t ticks;  // known tick counts
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, 0, DateTime::UnixEpochTicks},
        {1970, 1, 1, 8, 0, 0, 0, DateTime::UnixEpochTicks + 8 * 3600 * DateTime::TicksPerSecond},
        {2000, 2, 29, 12, 30, 45, 250, 630874242452500000},
        {2024, 12, 31, 23, 59, 59, 999, 638712863999990000},
        {9999, 12, 31, 23, 59, 59, 999, DateTime::MaxTicks - 9999},
    };
    for (const Case& c : cases) {
        DateTime t = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(t.Ticks(), c.ticks) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.Millisecond(), c.ms);
    }
    // ToString leaves the milliseconds out: the value is 23:59:59.999.
    EXPECT_EQ(DateTime::FromParts(2023, 3, 1).AddMilliseconds(-1).ToString(), "2023-02-28 23:59:59");
    EXPECT_EQ(DateTime::FromParts(2024, 3, 1).AddMilliseconds(-1).Day(), 29);
}

TEST(DateTime, InvalidPartsAndRangeEnds) {
    // Impossible parts give tick 0, the same value as 1 January of year 1. 1900 is no leap year,
    // being divisible by 100 but not by 400.
    for (auto t : {DateTime::FromParts(2023, 2, 29), DateTime::FromParts(1900, 2, 29), DateTime::FromParts(0, 1, 1),
                   DateTime::FromParts(2023, 13, 1), DateTime::FromParts(2023, 1, 1, 24)})
        EXPECT_EQ(t.Ticks(), 0);
    EXPECT_EQ(DateTime::FromTicks(-5).Ticks(), 0);
    EXPECT_EQ(DateTime::FromTicks(INT64_MAX).Ticks(), DateTime::MaxTicks);
    DateTime t = DateTime::FromParts(2000, 1, 1);
    // INT64_MAX milliseconds times 10000 does not fit in int64_t, so the bound must be applied
    // before the multiplication overflows. The tick sums below need the same care.
    EXPECT_EQ(t.AddMilliseconds(INT64_MAX).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(t.AddMilliseconds(INT64_MIN).Ticks(), 0);
    EXPECT_EQ(t.AddTicks(INT64_MAX).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(t.AddTicks(INT64_MIN).Ticks(), 0);
    EXPECT_LT(DateTime::FromParts(2000, 1, 1), DateTime::FromParts(2000, 1, 2));
    // The clock moves, so a lower bound is all that can be checked.
    EXPECT_GT(DateTime::UtcNow(), DateTime::FromParts(2020, 1, 1));
}

}  // namespace
}  // namespace game::date_time_test
