#pragma once

#include <string>
#include <string_view>

namespace game {

// 32-bit floats as text, independent of the process locale: the shortest digits that read
// back as exactly the same float, laid out as the platform's general number format does
// ("0.5", "1", "-20", "1E+07", "1E-05"; scientific once the decimal exponent passes the
// digits shown or falls below 1e-4).
class InvariantFloat {
public:
    // General text: "NaN", "Infinity" and "-Infinity" for the special values.
    static std::string ToText(float value);
    // XML Schema text: as ToText, with "INF", "-INF" and "NaN" for the special values.
    static std::string ToXml(float value);
    // Reads ToXml's text (also plain decimals with an exponent, blanks around); false for
    // anything else or a value beyond the float range.
    static bool FromXml(std::string_view text, float& out);
};

}  // namespace game
