/*
 * Pins how the ads code writes numbers and booleans as text and how it reads numbers back from
 * text. Both tests run a table of inputs against expected results, and a text that is not wholly a
 * number must give nullopt rather than a partial value.
 */
#include "game/ads/AdText.h"

#include <gtest/gtest.h>

namespace game::adtext {
namespace {

TEST(AdTextTest, NumbersAreWrittenInTheirShortestForm) {
    // 29.999998f is the float just below 30, so rounding it to "30" would lose the difference.
    // Exponents carry a sign and at least two digits.
    const std::pair<float, const char*> cases[] = {
        {30.0f, "30"},
        {29.5f, "29.5"},
        {0.1f, "0.1"},
        {60.0f, "60"},
        {-3.25f, "-3.25"},
        {0.0f, "0"},
        {29.999998f, "29.999998"},
        {1e15f, "1E+15"},
        {1e-6f, "1E-06"},
        {123456.7f, "123456.7"},
    };
    for (auto [value, text] : cases) {
        EXPECT_EQ(Number(value), text);
    }
    EXPECT_STREQ(Bool(true), "True");
    EXPECT_STREQ(Bool(false), "False");
}

TEST(AdTextTest, ScheduleNumbersAllowBlanksAndASignOnly) {
    // One past the largest int gives nullopt instead of wrapping round.
    const std::pair<const char*, std::optional<int>> ints[] = {
        {"50", 50},
        {" 7 \n", 7},
        {"-3", -3},
        {"+4", 4},
        {"", std::nullopt},
        {"5x", std::nullopt},
        {"1.0", std::nullopt},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483648", -2147483647 - 1},
        {"99999999999999999999", std::nullopt},
        {"- 1", std::nullopt},
    };
    for (auto [text, expected] : ints) {
        EXPECT_EQ(ParseInt(text), expected) << '"' << text << '"';
    }
    // "1e99" is well formed but too large for a float, so it gives nullopt and not infinity.
    const std::pair<const char*, std::optional<float>> floats[] = {
        {"1.5", 1.5f},          {" 60 ", 60.0f},        {".5", 0.5f},          {"2.", 2.0f},
        {"1e2", 100.0f},        {"-0.25", -0.25f},      {"1,5", std::nullopt}, {"", std::nullopt},
        {".", std::nullopt},    {"nan", std::nullopt},  {"inf", std::nullopt}, {"1e", std::nullopt},
        {"0x10", std::nullopt}, {"1e99", std::nullopt},
    };
    for (auto [text, expected] : floats) {
        EXPECT_EQ(ParseFloat(text), expected) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace game::adtext
