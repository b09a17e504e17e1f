/*
 * Turns calendar parts and text into one count of ticks and back. The date side rests on two
 * inverse conversions, DaysFromCivil and CivilFromDays; only the ticks are stored, so a date part
 * is worked out again whenever it is asked for. Text is read by a Scanner cursor that ParseDate
 * and then ParseTime move forward. Those two check little more than the shape of the text, so
 * IsValid has to pass before TicksOf combines the parts.
 */
#include "engine/core/DateTime.h"

#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days since 0001-01-01 of a valid civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Shifts the year to start in March so that the leap day is the last day of a year.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    // The calendar repeats every 400 years, which hold exactly 146097 days, so whole eras are
    // counted apart from the years within one.
    const std::int64_t era = y / 400;  // y >= 0 for years 1..9999
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
    // March to July last 31, 30, 31, 30 and 31 days, 153 in five months, and August starts the
    // same pattern again. The integer division gives the days before the month: 0 for March, 31
    // for April, 61 for May, 306 for January.
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    // No 400-year term is needed, as yearOfEra stays below 400. For 0001-01-01 the shifted year is
    // 0 and dayOfEra is 306, so the result is 0.
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Day 0 of this count is 0000-03-01, which is 306 days before 0001-01-01.
    return era * 146097 + dayOfEra - 306;
}

struct Civil {
    int year;
    int month;
    int day;
};

// Expects days >= 0, which holds for a DateTime because its ticks are never negative.
Civil CivilFromDays(std::int64_t days) {
    const std::int64_t z = days + 306;
    const std::int64_t era = z / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on the final day of an
    // era: dayOfEra 146096 gives 146096 - 100 + 4 - 1 = 145999 and so year 399, where 146000 would
    // give 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula of DaysFromCivil: day 305 gives 1527 / 153 = 9, December, and day
    // 306 gives 1532 / 153 = 10, January.
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month =
        static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
    return DaysFromCivil(year, month, day) * DateTime::TicksPerDay + hour * DateTime::TicksPerHour +
           minute * DateTime::TicksPerMinute + second * DateTime::TicksPerSecond;
}

// A cursor over the text being parsed.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Accept(char c) {
        if (Peek() != c) {
            return false;
        }
        ++pos_;
        return true;
    }
    // Skips blanks; returns whether there were any.
    bool SkipBlanks() {
        const std::size_t start = pos_;
        while (!AtEnd() && IsBlank(text_[pos_])) {
            ++pos_;
        }
        return pos_ > start;
    }
    // Reads 1..maxDigits decimal digits; more digits than that is a failure.
    bool Number(int maxDigits, int& value, int& digits) {
        value = 0;
        digits = 0;
        while (!AtEnd() && IsDigit(text_[pos_])) {
            // Fails rather than stopping here, so that "123" with a limit of 2 is not read as 12
            // with a 3 left over. The limits of 2 and 4 also keep value far from overflow.
            if (digits == maxDigits) {
                return false;
            }
            value = value * 10 + (text_[pos_] - '0');
            ++digits;
            ++pos_;
        }
        return digits > 0;
    }
    // Accepts "AM" or "PM" in any case; sets pm.
    bool Designator(bool& pm) {
        if (pos_ + 2 > text_.size() || Lower(text_[pos_ + 1]) != 'm') {
            return false;
        }
        const char first = Lower(text_[pos_]);
        if (first != 'a' && first != 'p') {
            return false;
        }
        pm = first == 'p';
        pos_ += 2;
        return true;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsBlank(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    }
    static char Lower(char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Two-digit years fall in 1950..2049, as the en-US calendar's two-digit year rule does.
int ExpandYear(int year, int digits) {
    // The number of digits decides, not the value: "26" becomes 2026 and "50" becomes 1950, while
    // "0026" stays year 26.
    if (digits > 2) {
        return year;
    }
    return year < 50 ? 2000 + year : 1900 + year;
}

bool ParseDate(Scanner& in, int& year, int& month, int& day) {
    int first = 0;
    int firstDigits = 0;
    if (!in.Number(4, first, firstDigits)) {
        return false;
    }
    const char separator = in.Peek();
    if (separator != '/' && separator != '-' && separator != '.') {
        return false;
    }
    in.Accept(separator);
    int second = 0;
    int secondDigits = 0;
    // The second separator must equal the first, so "12/23-2026" fails.
    if (!in.Number(2, second, secondDigits) || !in.Accept(separator)) {
        return false;
    }
    int third = 0;
    int thirdDigits = 0;
    // Three or four leading digits can only be a year: "2026-12-23" is read here, "12/23/2026" by
    // the month-first code below.
    if (firstDigits > 2) {  // year first: yyyy-MM-dd
        if (!in.Number(2, third, thirdDigits)) {
            return false;
        }
        year = first;
        month = second;
        day = third;
        return true;
    }
    if (!in.Number(4, third, thirdDigits)) {  // en-US order: M/d/yyyy
        return false;
    }
    month = first;
    day = second;
    year = ExpandYear(third, thirdDigits);
    return true;
}

bool ParseTime(Scanner& in, int& hour, int& minute, int& second, std::int64_t& fraction) {
    int digits = 0;
    if (!in.Number(2, hour, digits) || !in.Accept(':') || !in.Number(2, minute, digits)) {
        return false;
    }
    second = 0;
    fraction = 0;
    if (in.Accept(':')) {
        if (!in.Number(2, second, digits)) {
            return false;
        }
        if (in.Accept('.')) {
            // Each digit is worth a tenth of the one before, starting at 1,000,000 ticks: ".25"
            // gives 2,000,000 + 500,000 = 2,500,000. The seventh digit counts single ticks; an
            // eighth would be worth nothing and is refused.
            std::int64_t scale = DateTime::TicksPerSecond;
            int count = 0;
            while (Scanner::IsDigit(in.Peek())) {
                if (++count > 7) {
                    return false;
                }
                scale /= 10;
                fraction += (in.Peek() - '0') * scale;
                in.Accept(in.Peek());
            }
            if (count == 0) {
                return false;
            }
        }
    }
    // The designator may follow the time directly or after blanks.
    Scanner lookahead = in;
    // Moves a copy, so that the caller's cursor stays right after the digits when no designator
    // follows.
    lookahead.SkipBlanks();
    bool pm = false;
    if (lookahead.Designator(pm)) {
        if (hour > 12) {
            return false;
        }
        // The remainder handles twelve: 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        hour = hour % 12 + (pm ? 12 : 0);
        in = lookahead;
    }
    return true;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const bool valid = IsValid(year, month, day, hour, minute, second);
    assert(valid && "DateTime: the parts do not form a real date and time (check IsValid)");
    if (valid) {
        ticks_ = TicksOf(year, month, day, hour, minute, second);
    }
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59 && second >= 0 && second <= 59;
}

DateTime DateTime::Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    auto subSecond = duration_cast<nanoseconds>(now - system_clock::from_time_t(seconds)).count();
    if (subSecond < 0) {  // to_time_t may round instead of truncating
        subSecond = 0;
    }
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
    const DateTime whole(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min, second);
    // One tick is 100 ns, so 123,456,789 ns add 1,234,567 ticks.
    return DateTime(whole.ticks_ + static_cast<std::int64_t>(subSecond / 100));
}

// Year, Month and Day each repeat the whole conversion; code that needs all three should convert
// once, as ToGeneralString does.
int DateTime::Year() const {
    return CivilFromDays(ticks_ / TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TicksPerDay).day;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Only the offset goes through double: tick counts of today's dates exceed its exact range.
    const double delta = std::round(seconds * static_cast<double>(TicksPerSecond));
    if (std::isnan(delta)) {
        return *this;
    }
    // The offset is bounded before the cast, because converting a double outside the 64-bit range,
    // infinity included, is undefined. Within these bounds the sum stays below about 6.3e18, which
    // still fits.
    const double span = static_cast<double>(MaxTicks);
    if (delta >= span) {
        return MaxValue();
    }
    if (delta <= -span) {
        return MinValue();
    }
    return DateTime(ticks_ + static_cast<std::int64_t>(delta));  // the constructor clamps
}

std::string DateTime::ToGeneralString() const {
    const Civil date = CivilFromDays(ticks_ / TicksPerDay);
    const int hour = Hour();
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    char buffer[64];
    // The four year digits matter when the text is read back: year 26 is written "0026", which
    // ExpandYear leaves alone, where "26" would return as 2026.
    std::snprintf(buffer, sizeof buffer, "%d/%d/%04d %d:%02d:%02d %s", date.month, date.day,
                  date.year, hour12, Minute(), Second(), hour < 12 ? "AM" : "PM");
    return buffer;
}

bool DateTime::TryParse(std::string_view text, DateTime& out) {
    Scanner in(text);
    in.SkipBlanks();
    int year = 0;
    int month = 0;
    int day = 0;
    if (!ParseDate(in, year, month, day)) {
        return false;
    }
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;
    const bool blanks = in.SkipBlanks();
    if (!in.AtEnd()) {
        // A 'T' counts only directly after the date; after blanks the time itself must begin.
        if (!blanks && !in.Accept('T')) {
            return false;
        }
        if (!ParseTime(in, hour, minute, second, fraction)) {
            return false;
        }
        in.SkipBlanks();
    }
    if (!in.AtEnd() || !IsValid(year, month, day, hour, minute, second)) {
        return false;
    }
    out = DateTime(TicksOf(year, month, day, hour, minute, second) + fraction);
    return true;
}

DateTime DateTime::ParseOrMin(std::string_view text) {
    DateTime result;
    return TryParse(text, result) ? result : MinValue();
}

}  // namespace engine
