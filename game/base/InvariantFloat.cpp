/*
 * Converts floats to locale-independent text and back. ToText and ToXml name the special values
 * themselves and leave the rest to Finite, which takes the digits and exponent from ShortestDigits
 * and chooses plain or scientific layout. FromXml trims the text, matches the special names, and
 * accepts a number only if the whole text is consumed.
 */
#include "game/base/InvariantFloat.h"

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

namespace game {
namespace {

// The significant digits and the decimal exponent of the shortest scientific text that
// reads back as `value` (finite, not zero): value = d.ddd × 10^exponent.
void ShortestDigits(float value, std::string& digits, int& exponent) {
    // Tries one more digit each time until the text reads back as the same float: 0.1f already
    // passes at one digit, as "1e-01". Nine significant digits are enough for any float, so the
    // last round is accepted without the test and the outputs are always set.
    for (int precision = 1; precision <= 9; ++precision) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << std::scientific << std::setprecision(precision - 1) << std::fabs(value);
        const std::string text = out.str();
        std::istringstream in(text);
        in.imbue(std::locale::classic());
        float back = 0.0f;
        in >> back;  // out of range: fails (and holds the largest float)
        if ((!in.fail() && back == std::fabs(value)) || precision == 9) {
            const std::size_t e = text.find('e');
            digits.clear();
            for (std::size_t i = 0; i < e; ++i) {
                if (text[i] != '.') {
                    digits += text[i];
                }
            }
            while (digits.size() > 1 && digits.back() == '0') {
                digits.pop_back();
            }
            exponent = std::atoi(text.c_str() + e + 1);
            return;
        }
    }
}

std::string Finite(float value) {
    // Zero has no leading digit for ShortestDigits to work with. Since -0.0 == 0.0, only the sign
    // bit can tell the two apart.
    if (value == 0.0f) {
        return std::signbit(value) ? "-0" : "0";
    }
    std::string digits;
    int exponent = 0;
    ShortestDigits(value, digits, exponent);
    const int count = static_cast<int>(digits.size());
    const int scale = exponent + 1;  // value = 0.digits × 10^scale
    std::string out = value < 0 ? "-" : "";
    // 1e7 has one digit and scale 8, above 7, so it becomes "1E+07", while 16777216 needs 8 digits
    // at scale 8 and stays plain. At the small end 0.0001 has scale -3 and stays plain; 0.00001
    // has -4 and becomes "1E-05".
    if (scale > std::max(count, 7) || scale < -3) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) {
            out += '0';
        }
        out += std::to_string(magnitude);
        return out;
    }
    // 0.05 has digits "5" and scale -1, so one zero goes between "0." and the digits.
    if (scale <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-scale), '0');
        out += digits;
        return out;
    }
    // 20 has digits "2" and scale 2, so one zero is added. Below this, 12.5 has digits "125" and
    // scale 2 and is split into "12" and "5".
    if (scale >= count) {
        out += digits;
        out.append(static_cast<std::size_t>(scale - count), '0');
        return out;
    }
    out.append(digits, 0, static_cast<std::size_t>(scale));
    out += '.';
    out.append(digits, static_cast<std::size_t>(scale), std::string::npos);
    return out;
}

std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string InvariantFloat::ToText(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return Finite(value);
}

std::string InvariantFloat::ToXml(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    return Finite(value);
}

// Leaves `out` untouched when it returns false. The special names must match exactly, case
// included.
bool InvariantFloat::FromXml(std::string_view text, float& out) {
    text = Trim(text);
    if (text == "INF") {
        out = std::numeric_limits<float>::infinity();
        return true;
    }
    if (text == "-INF") {
        out = -std::numeric_limits<float>::infinity();
        return true;
    }
    if (text == "NaN") {
        out = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    if (text.empty()) {
        return false;
    }
    // Keeps the stream from seeing other characters, so hexadecimal forms and blanks between
    // digits are refused here.
    for (char c : text) {
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed) {
            return false;
        }
    }
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    float value = 0.0f;
    in >> value;  // correctly rounded; beyond the float range it fails
    // The peek refuses leftovers: "1.5-2" reads as 1.5 with "-2" remaining. fail() has to be
    // tested first, because peeking at a stream already at its end sets the fail bit.
    if (in.fail() || in.peek() != std::char_traits<char>::eof() || std::isinf(value)) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace game
