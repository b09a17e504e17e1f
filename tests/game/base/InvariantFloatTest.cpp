/*
 * Checks that floats turn into text and back without loss, in one fixed notation with a decimal
 * point, and that text which is not such a number is refused.
 */
#include "game/base/InvariantFloat.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(InvariantFloat, WritesTheShortestTextInTheGeneralLayout) {
    struct Case {
        float value;
        const char* text;
    };
    // Size alone does not choose the exponent form: 16777216 needs all its eight digits and stays
    // plain, while the smaller 1e7 has one significant digit and becomes 1E+07.
    const Case cases[] = {
        {0.5f, "0.5"},
        {1.0f, "1"},
        {-20.0f, "-20"},
        {0.1f, "0.1"},
        {12.5f, "12.5"},
        {-3075.25f, "-3075.25"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1234567.0f, "1234567"},
        {16777216.0f, "16777216"},
        {1e7f, "1E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {3.4028235e38f, "3.4028235E+38"},
        {1.17549435e-38f, "1.1754944E-38"},
        {123.456f, "123.456"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InvariantFloat::ToText(c.value), c.text) << c.value;
    }
    EXPECT_EQ(InvariantFloat::ToXml(std::numeric_limits<float>::infinity()), "INF");
    EXPECT_EQ(InvariantFloat::ToXml(-std::numeric_limits<float>::infinity()), "-INF");
    EXPECT_EQ(InvariantFloat::ToXml(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

TEST(InvariantFloat, EveryWrittenFloatReadsBackBitForBit) {
    const float samples[] = {0.1f,        0.2f,          1.0f / 3.0f, -2.5e-7f,         123456.789f,
                             16777217.0f, 3.4028235e38f, 1.4e-45f,    -1.17549435e-38f, 2.0f / 7.0f,
                             -0.0f,       7.0f,          0.3f,        100.1f,           -9.99e-6f};
    for (float value : samples) {
        // Not among the samples, so a parser that reports success without writing its result is
        // caught.
        float back = 42.0f;
        const std::string text = InvariantFloat::ToXml(value);
        ASSERT_TRUE(InvariantFloat::FromXml(text, back)) << text;
        // Compares bytes because == takes -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    }
    float special = 0;
    EXPECT_TRUE(InvariantFloat::FromXml(" INF ", special));
    EXPECT_TRUE(std::isinf(special));
    EXPECT_TRUE(InvariantFloat::FromXml("NaN", special));
    EXPECT_TRUE(std::isnan(special));
}

TEST(InvariantFloat, RefusesWhatIsNotAFloat) {
    for (const char* text : {"", "1,5", "abc", "1.5x", "1e999", "- 2", "0x10", "inf"}) {
        float out = 7.0f;
        // 1e999 is well formed but beyond the float range, and inf fails although INF is accepted;
        // a refused text leaves the caller's value alone.
        EXPECT_FALSE(InvariantFloat::FromXml(text, out)) << text;
        EXPECT_EQ(out, 7.0f);
    }
}

}  // namespace
}  // namespace game
