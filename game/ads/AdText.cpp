/*
 * Converts numbers and flags to text and reads them back, reporting unusable text with an empty
 * optional. The parsers and the LooksLike checks trim blanks first; the checks judge the form
 * alone, so a caller can tell a badly written number from one that is out of range. ParseFloat
 * relies on LooksLikeFloat before it converts, while ParseInt walks the digits itself.
 */
#include "game/ads/AdText.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace game::adtext {
namespace {

// Compares characters directly because std::isspace depends on the locale and is undefined for
// negative char values.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string Number(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Negative zero compares equal to zero, so it also prints as "0".
    if (value == 0.0f) {
        return "0";
    }
    // The fewest significant digits that read back as the same float.
    char buf[64];
    int digits = 1;
    // Tries one to eight digits; if none reads back, digits ends at 9, which is enough for any
    // float.
    for (; digits < 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) {
            break;
        }
    }
    // Needed when the loop ran out, since buf then still holds the eight-digit text.
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(value));
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    if (exponent >= -5 && exponent < 15) {
        // Digits after the point: 29.5 has 3 digits and exponent 1, giving 3 - 1 - 1 = 1; 30 has 1
        // digit and exponent 1, giving -1, raised to 0.
        const int decimals = std::max(0, digits - 1 - exponent);
        std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(value));
    } else {
        std::snprintf(buf, sizeof buf, "%.*G", digits, static_cast<double>(value));
    }
    return buf;
}

const char* Bool(bool value) {
    return value ? "True" : "False";
}

std::optional<int> ParseInt(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) {
        return std::nullopt;
    }
    long long value = 0;
    for (char c : s) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // One past the maximum is let through because -2147483648 needs it; leaving at once beyond
        // that keeps a long digit string from overflowing value.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) {
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

bool LooksLikeInt(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        s.remove_prefix(1);
    }
    return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit);
}

bool LooksLikeFloat(std::string_view text) {
    const std::string_view s = Trim(text);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    // Digits on either side of the point count, so ".5" and "5." pass but "." does not.
    if (digits == 0) {
        return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    return i == s.size();
}

std::optional<float> ParseFloat(std::string_view text) {
    // strtod alone would also accept "inf", "nan", hexadecimal and trailing text.
    if (!LooksLikeFloat(text)) {
        return std::nullopt;
    }
    const std::string_view s = Trim(text);
    // The program never changes the C locale, so strtod reads '.' as the decimal point.
    const std::string copy(s);
    errno = 0;
    const double d = std::strtod(copy.c_str(), nullptr);
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so it gives nothing.
    if (errno == ERANGE || !std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(d);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace game::adtext
