/*
 * Checks a calendar date and time stored as one count of ticks from the start of year 1. The tests
 * cover the conversion between ticks and calendar parts, arithmetic that clamps at the ends of the
 * calendar, and the text form with its lenient parser. Expected values come from fixed tables,
 * from a day-by-day count over the whole calendar and from the C library's local time. Text keeps
 * whole seconds, so comparisons after a round trip first drop the fraction.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <random>
#include <string>

namespace engine {
namespace {

struct Parts {
    int year, month, day, hour, minute, second;
};

// Compares down to the second, so a fraction of a second in `t` goes unnoticed; tests that care
// about it look at the ticks.
void ExpectParts(DateTime t, Parts p) {
    EXPECT_EQ(t.Year(), p.year);
    EXPECT_EQ(t.Month(), p.month);
    EXPECT_EQ(t.Day(), p.day);
    EXPECT_EQ(t.Hour(), p.hour);
    EXPECT_EQ(t.Minute(), p.minute);
    EXPECT_EQ(t.Second(), p.second);
}

TEST(DateTimeTest, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // 719162 days lie between year 1 and 1970, times 864000000000 ticks a day.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
    // The last tick of 9999: 3652059 whole days less one tick.
    EXPECT_EQ(DateTime::MaxValue().Ticks(), 3155378975999999999);
    ExpectParts(DateTime::MaxValue(), {9999, 12, 31, 23, 59, 59});
    ExpectParts(DateTime(2026, 12, 23, 15, 13, 42), {2026, 12, 23, 15, 13, 42});
    EXPECT_EQ(DateTime(2026, 12, 23, 15, 13, 42).Date(), DateTime(2026, 12, 23));
}

// Every day of the calendar converts to its parts and back, and follows the day before.
TEST(DateTimeTest, CalendarRoundTripsOverEveryDay) {
    int year = 1;
    int month = 1;
    int day = 1;
    // Counts the days from 0 to 3652058, the last day of 9999.
    for (std::int64_t n = 0; n <= DateTime::MaxTicks / DateTime::TicksPerDay; ++n) {
        const DateTime t(n * DateTime::TicksPerDay);
        // One condition for both directions, ending the test at the first wrong day; separate
        // expectations could report millions of failures.
        if (t.Year() != year || t.Month() != month || t.Day() != day ||
            DateTime(year, month, day) != t) {
            FAIL() << "day " << n << " reads " << t.Year() << "-" << t.Month() << "-" << t.Day()
                   << ", expected " << year << "-" << month << "-" << day;
        }
        // The expected date is stepped with DaysInMonth alone, independently of the tick
        // conversion under test.
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    // The step after 12/31/9999 carries into year 10000, which shows that the loop covered the
    // calendar exactly.
    EXPECT_EQ(year, 10000);
}

TEST(DateTimeTest, Validity) {
    // 2024 is a leap year as a multiple of 4, and 2000 as a multiple of 400; 2100 is a multiple of
    // 100 but not of 400, so it has no February 29.
    EXPECT_TRUE(DateTime::IsValid(2024, 2, 29));
    EXPECT_TRUE(DateTime::IsValid(2000, 2, 29));
    EXPECT_FALSE(DateTime::IsValid(2100, 2, 29));
    EXPECT_FALSE(DateTime::IsValid(2026, 2, 30));
    EXPECT_FALSE(DateTime::IsValid(2026, 4, 31));
    EXPECT_FALSE(DateTime::IsValid(2026, 13, 1));
    EXPECT_FALSE(DateTime::IsValid(0, 1, 1));
    EXPECT_FALSE(DateTime::IsValid(10000, 1, 1));
    EXPECT_FALSE(DateTime::IsValid(2026, 1, 1, 24, 0, 0));
    EXPECT_FALSE(DateTime::IsValid(2026, 1, 1, 0, 60, 0));
    EXPECT_FALSE(DateTime::IsValid(2026, 1, 1, 0, 0, 60));
}

TEST(DateTimeTest, ArithmeticAndComparison) {
    const DateTime t(2026, 12, 31, 23, 0, 0);
    EXPECT_EQ(t.AddHours(1), DateTime(2027, 1, 1));
    // 2026 has 365 days, so the same day and hour of the year before comes back.
    EXPECT_EQ(t.AddDays(-365), DateTime(2025, 12, 31, 23, 0, 0));
    EXPECT_EQ(t.AddSeconds(0.5).Ticks() - t.Ticks(), DateTime::TicksPerSecond / 2);
    // 1e-7 s is exactly one tick, the smallest step there is.
    EXPECT_EQ(t.AddSeconds(1e-7).Ticks() - t.Ticks(), 1);
    // A NaN has no tick count to convert to, so it has to leave the date as it was.
    EXPECT_EQ(t.AddSeconds(std::nan("")), t);
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
    EXPECT_DOUBLE_EQ(DateTime(2026, 1, 2) - DateTime(2026, 1, 1), 86400.0);
    EXPECT_DOUBLE_EQ(DateTime(2026, 1, 1).SecondsSince(DateTime(2026, 1, 2)), -86400.0);
    EXPECT_LT(DateTime(2026, 1, 1), DateTime(2026, 1, 1, 0, 0, 1));
    EXPECT_GT(DateTime(2026, 1, 2), DateTime(2026, 1, 1, 23, 59, 59));
    EXPECT_NE(DateTime(2026, 1, 1), DateTime(2026, 1, 2));
    // Results outside the calendar are clamped.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    // This many ticks would overflow a 64-bit integer, so the limit has to be applied before the
    // conversion to one.
    EXPECT_EQ(t.AddDays(1e300), DateTime::MaxValue());
}

TEST(DateTimeTest, NowIsTheLocalTime) {
    // Read before Now, so that the expected time cannot be the later of the two.
    const std::time_t before = std::time(nullptr);
    const DateTime now = DateTime::Now();
    std::tm local{};
    localtime_r(&before, &local);
    // The C library counts years from 1900 and months from 0.
    const DateTime expected(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec);
    EXPECT_GE(now, expected);
    // `expected` has lost up to a second of fraction, and the clock may run on between the two
    // readings; 2 s leaves room for both.
    EXPECT_LT(now - expected, 2.0);
}

TEST(DateTimeTest, GeneralStringIsUsShortDateAndLongTime) {
    struct Case {
        DateTime t;
        const char* text;
    };
    // Covers midnight and noon, which both print as 12, and a year padded to four digits. In the
    // row with 0.9 s added the fraction is cut off; rounding would have carried the text to the
    // next day.
    const Case cases[] = {
        {DateTime(2026, 12, 23, 15, 13, 42), "12/23/2026 3:13:42 PM"},
        {DateTime(2026, 1, 5, 0, 0, 0), "1/5/2026 12:00:00 AM"},
        {DateTime(2026, 1, 5, 12, 0, 9), "1/5/2026 12:00:09 PM"},
        {DateTime(2026, 7, 4, 9, 5, 0), "7/4/2026 9:05:00 AM"},
        {DateTime(2026, 7, 4, 23, 59, 59).AddSeconds(0.9), "7/4/2026 11:59:59 PM"},
        {DateTime::MinValue(), "1/1/0001 12:00:00 AM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.t.ToGeneralString(), c.text);
    }
}

TEST(DateTimeTest, LenientParsing) {
    struct Case {
        const char* text;
        Parts parts;
    };
    // The order is month first, or year first when the year leads. Without AM or PM the hour
    // counts to 24, and seconds or the whole time may be missing. Two-digit years pick a century:
    // 26 becomes 2026 and 99 becomes 1999.
    const Case accepted[] = {
        {"12/23/2026 3:13:42 PM", {2026, 12, 23, 15, 13, 42}},
        {"  12/23/2026 3:13:42 PM \t", {2026, 12, 23, 15, 13, 42}},
        {"12/23/2026 3:13:42 pm", {2026, 12, 23, 15, 13, 42}},
        {"12/23/2026 3:13:42PM", {2026, 12, 23, 15, 13, 42}},
        {"12/23/2026 12:00:00 AM", {2026, 12, 23, 0, 0, 0}},
        {"12/23/2026 12:30:00 PM", {2026, 12, 23, 12, 30, 0}},
        {"12/23/2026 15:13:42", {2026, 12, 23, 15, 13, 42}},
        {"12/23/2026 3:13 PM", {2026, 12, 23, 15, 13, 0}},
        {"12/23/2026 15:13", {2026, 12, 23, 15, 13, 0}},
        {"12/23/2026", {2026, 12, 23, 0, 0, 0}},
        {"02/29/2024", {2024, 2, 29, 0, 0, 0}},
        {"12-23-2026 01:02:03", {2026, 12, 23, 1, 2, 3}},
        {"12/23/26", {2026, 12, 23, 0, 0, 0}},
        {"1/2/99", {1999, 1, 2, 0, 0, 0}},
        {"2026-12-23", {2026, 12, 23, 0, 0, 0}},
        {"2026-12-23 15:13:42", {2026, 12, 23, 15, 13, 42}},
        {"2026-12-23T15:13:42", {2026, 12, 23, 15, 13, 42}},
        {"2026-12-23T15:13:42.1234567", {2026, 12, 23, 15, 13, 42}},
        {"2026/12/23 3:13:42 PM", {2026, 12, 23, 15, 13, 42}},
        {"1/1/0001 12:00:00 AM", {1, 1, 1, 0, 0, 0}},
        {"12/31/9999 11:59:59 PM", {9999, 12, 31, 23, 59, 59}},
    };
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.text);
        DateTime t;
        ASSERT_TRUE(DateTime::TryParse(c.text, t));
        ExpectParts(t, c.parts);
    }
    DateTime fraction;
    ASSERT_TRUE(DateTime::TryParse("2026-12-23T15:13:42.25", fraction));
    // .25 s is 2500000 ticks, so the parser keeps the fraction that ExpectParts does not look at.
    EXPECT_EQ(fraction.Ticks() % DateTime::TicksPerSecond, DateTime::TicksPerSecond / 4);

    // Covers impossible dates and times, missing or extra pieces, mixed separators, an hour of 13
    // with PM, a zone letter and a fraction of more than seven digits. In the last row an octal
    // escape ends after three digits, so the 12 that follows \277 is text.
    const char* rejected[] = {
        "",
        "   ",
        "garbage",
        "not 12/23/2026",
        "12/23/2026 garbage",
        "2/30/2026",
        "13/1/2026",
        "0/1/2026",
        "1/0/2026",
        "1/1/0000",
        "2026-02-30",
        "2026-13-01",
        "1/1/10000",
        "12/23/2026 25:00:00",
        "12/23/2026 24:00",
        "12/23/2026 10:60",
        "12/23/2026 10:00:60",
        "12/23/2026 13:00 PM",
        "12/23/2026 PM",
        "12/23/2026 3",
        "12/23/2026 3:",
        "3:13:42 PM",
        "12/23",
        "12/23/2026/1",
        "12/23-2026",
        "12/23/2026T",
        "12/23/2026 3:13:42 PM x",
        "2026-12-23T15:13:42Z",
        "2026-12-23T15:13:42.",
        "2026-12-23T15:13:42.12345678",
        "\357\273\27712/23/2026",  // a byte order mark is not a blank
    };
    for (const char* text : rejected) {
        // Starts from a date that no row contains, so that a parser writing to its output before
        // it fails is caught.
        DateTime t(2020, 1, 1);
        EXPECT_FALSE(DateTime::TryParse(text, t)) << '"' << text << '"';
        EXPECT_EQ(t, DateTime(2020, 1, 1)) << "out changed on failure";
        EXPECT_EQ(DateTime::ParseOrMin(text), DateTime::MinValue()) << '"' << text << '"';
    }
    // A stored date that cannot be read counts as very long ago.
    EXPECT_GT(DateTime::Now() - DateTime::ParseOrMin("garbage"), 2000.0 * 365 * 86400);
}

TEST(DateTimeTest, GeneralStringRoundTripsToTheSecond) {
    // A fixed seed repeats the same dates on each run, so a failure can be reproduced.
    std::mt19937_64 random(20261223);
    std::uniform_int_distribution<std::int64_t> ticks(0, DateTime::MaxTicks);
    for (int i = 0; i < 20000; ++i) {
        const DateTime t(ticks(random));
        const DateTime second(t.Ticks() - t.Ticks() % DateTime::TicksPerSecond);
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParse(t.ToGeneralString(), parsed)) << t.ToGeneralString();
        ASSERT_EQ(parsed, second) << t.ToGeneralString();
    }
    const DateTime now = DateTime::Now();
    // ParseOrMin turns a failed parse into year 1, so the difference would be huge and the check
    // would fail too.
    EXPECT_LT(now - DateTime::ParseOrMin(now.ToGeneralString()), 1.0);
}

}  // namespace
}  // namespace engine
