#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::adtext {

// Numbers and flags as the ad framework's debug lines write them: the shortest text that
// reads back as the same float ("30", "29.5", "0.1"), and "True" / "False".
std::string Number(float value);
const char* Bool(bool value);

// Whole numbers and decimals as schedule files write them: optional blanks around, an
// optional sign, digits (decimals: one optional point, an optional exponent). Anything
// else, or a value out of range, reads as nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// Whether the text is written as a whole number / a decimal, whatever its size: a text for
// which these hold and the parse above gives nothing is out of range.
bool LooksLikeInt(std::string_view text);
bool LooksLikeFloat(std::string_view text);

// Case-insensitive comparison of ASCII words.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace game::adtext
