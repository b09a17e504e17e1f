#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A local (zone-less) calendar date and time of the proleptic Gregorian calendar, from
// 0001-01-01 00:00:00 to 9999-12-31 23:59:59.9999999, held as a count of 100 ns ticks since
// 0001-01-01 00:00:00. Stored dates are written with ToGeneralString and read back with
// TryParse or ParseOrMin.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;  // 9999-12-31 end

    // MinValue.
    constexpr DateTime() = default;
    // Ticks are clamped to [MinValue, MaxValue].
    explicit constexpr DateTime(std::int64_t ticks)
        : ticks_(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)) {}
    // The parts must form a real date and time (IsValid); asserts otherwise, and gives
    // MinValue in release builds.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // True when year 1..9999, month 1..12, day within the month, hour 0..23, minute and
    // second 0..59.
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
    static bool IsLeapYear(int year);

    // The device's local date and time, to the tick precision of the system clock.
    static DateTime Now();
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    // Midnight of the same day.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay); }

    // The result is rounded to the nearest tick and clamped to [MinValue, MaxValue]; NaN
    // leaves the date unchanged.
    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }

    // Seconds from earlier to this moment (negative when earlier is later).
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(TicksPerSecond);
    }
    friend double operator-(DateTime later, DateTime earlier) {
        return later.SecondsSince(earlier);
    }

    // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison has no pointer in it
    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
    friend constexpr bool operator==(const DateTime&, const DateTime&) = default;

    // The en-US general date-and-time form, short date, a blank, long time:
    // "M/d/yyyy h:mm:ss tt", for example "12/23/2026 3:13:42 PM". Sub-second ticks are
    // dropped.
    std::string ToGeneralString() const;

    // Lenient en-US parsing. Accepts, with any leading and trailing blanks:
    //   date: M/d/yyyy (also with '-' or '.' as separator; a 1-2 digit year is 1950..2049),
    //         yyyy-MM-dd (also with '/' or '.'),
    //   then optionally a blank (or 'T') and a time: h:mm[:ss[.fffffff]] with an optional
    //   AM/PM designator (any case, blank before it optional; then the hour is 0..12).
    // A date without a time is midnight. Rejects impossible dates and times (Feb 30,
    // month 13, hour 25), a time without a date, and anything else left over. On failure
    // out is unchanged.
    static bool TryParse(std::string_view text, DateTime& out);
    // TryParse, or MinValue for text that cannot be parsed (including empty text), so that
    // the time elapsed since the result is very large.
    static DateTime ParseOrMin(std::string_view text);

private:
    std::int64_t ticks_ = 0;
};

}  // namespace engine
