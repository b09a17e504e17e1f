/*
 * Checks each easing curve at five points against a table of known values, then checks inputs
 * outside the 0 to 1 range and a blend between two other end values. Each table row ties a name to
 * a number and a curve, so renaming or renumbering an enum value fails just as a wrong formula
 * does.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

struct EaseCase {
    const char* name;
    int number;
    // For example, easeInCubic at 0.25 is 0.25 × 0.25 × 0.25 = 0.015625. The curves end at 1
    // except punch, which swings around 0 and ends there.
    float at[5];  // t = 0, 0.25, 0.5, 0.75, 1
};

// From the textbook equations (amplitude 1; elastic period 0.3, 0.45 in-out; back
// overshoot 1.70158), computed independently in double precision.
const EaseCase kCases[] = {
    {"easeInQuad", 0, {0.0f, 0.062500f, 0.250000f, 0.562500f, 1.000000f}},
    {"easeOutQuad", 1, {0.0f, 0.437500f, 0.750000f, 0.937500f, 1.000000f}},
    {"easeInOutQuad", 2, {0.0f, 0.125000f, 0.500000f, 0.875000f, 1.000000f}},
    {"easeInCubic", 3, {0.0f, 0.015625f, 0.125000f, 0.421875f, 1.000000f}},
    {"easeOutCubic", 4, {0.0f, 0.578125f, 0.875000f, 0.984375f, 1.000000f}},
    {"easeInOutCubic", 5, {0.0f, 0.062500f, 0.500000f, 0.937500f, 1.000000f}},
    {"easeInQuart", 6, {0.0f, 0.003906f, 0.062500f, 0.316406f, 1.000000f}},
    {"easeOutQuart", 7, {0.0f, 0.683594f, 0.937500f, 0.996094f, 1.000000f}},
    {"easeInOutQuart", 8, {0.0f, 0.031250f, 0.500000f, 0.968750f, 1.000000f}},
    {"easeInQuint", 9, {0.0f, 0.000977f, 0.031250f, 0.237305f, 1.000000f}},
    {"easeOutQuint", 10, {0.0f, 0.762695f, 0.968750f, 0.999023f, 1.000000f}},
    {"easeInOutQuint", 11, {0.0f, 0.015625f, 0.500000f, 0.984375f, 1.000000f}},
    {"easeInSine", 12, {0.0f, 0.076120f, 0.292893f, 0.617317f, 1.000000f}},
    {"easeOutSine", 13, {0.0f, 0.382683f, 0.707107f, 0.923880f, 1.000000f}},
    {"easeInOutSine", 14, {0.0f, 0.146447f, 0.500000f, 0.853553f, 1.000000f}},
    {"easeInExpo", 15, {0.0f, 0.005524f, 0.031250f, 0.176777f, 1.000000f}},
    {"easeOutExpo", 16, {0.0f, 0.823223f, 0.968750f, 0.994476f, 1.000000f}},
    {"easeInOutExpo", 17, {0.0f, 0.015625f, 0.500000f, 0.984375f, 1.000000f}},
    {"easeInCirc", 18, {0.0f, 0.031754f, 0.133975f, 0.338562f, 1.000000f}},
    {"easeOutCirc", 19, {0.0f, 0.661438f, 0.866025f, 0.968246f, 1.000000f}},
    {"easeInOutCirc", 20, {0.0f, 0.066987f, 0.500000f, 0.933013f, 1.000000f}},
    {"linear", 21, {0.0f, 0.250000f, 0.500000f, 0.750000f, 1.000000f}},
    {"spring", 22, {0.0f, 0.663337f, 1.051016f, 0.986345f, 1.000000f}},
    {"easeInBounce", 23, {0.0f, 0.027344f, 0.234375f, 0.527344f, 1.000000f}},
    {"easeOutBounce", 24, {0.0f, 0.472656f, 0.765625f, 0.972656f, 1.000000f}},
    {"easeInOutBounce", 25, {0.0f, 0.117188f, 0.500000f, 0.882812f, 1.000000f}},
    {"easeInBack", 26, {0.0f, -0.064137f, -0.087698f, 0.182590f, 1.000000f}},
    {"easeOutBack", 27, {0.0f, 0.817410f, 1.087697f, 1.064137f, 1.000000f}},
    {"easeInOutBack", 28, {0.0f, -0.099682f, 0.500000f, 1.099682f, 1.000000f}},
    {"easeInElastic", 29, {0.0f, -0.005524f, -0.015625f, 0.088388f, 1.000000f}},
    {"easeOutElastic", 30, {0.0f, 0.911612f, 1.015625f, 1.005524f, 1.000000f}},
    {"easeInOutElastic", 31, {0.0f, 0.011969f, 0.500000f, 0.988031f, 1.000000f}},
    {"punch", 32, {0.0f, -0.153093f, -0.027063f, 0.0f, 0.0f}},
};

TEST(EaseTest, EveryCurveMatchesItsStandardEquationByNameAndNumber) {
    // A curve added to the enum without a row here stops the test before the loop, so none goes
    // unchecked.
    ASSERT_EQ(std::size(kCases), static_cast<std::size_t>(engine::kEaseTypeCount));
    const engine::EnumInfo& info = CroplineEnumInfo(engine::EaseType{});
    const float ts[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const EaseCase& c : kCases) {
        int value = -1;
        // An unknown name ends the test here; -1 is no number in the table, so it cannot pass for
        // a match.
        ASSERT_TRUE(info.ValueOf(c.name, value)) << c.name;
        EXPECT_EQ(value, c.number) << c.name;
        // The curve is picked by the row's number, which the line above has just compared with the
        // number found by name.
        auto type = static_cast<engine::EaseType>(c.number);
        for (int i = 0; i < 5; ++i) {
            // The table is rounded to six decimals; the tolerance leaves room for that and for
            // float error in the curve.
            EXPECT_NEAR(engine::Ease(type, ts[i]), c.at[i], 2e-5f) << c.name << " at t=" << ts[i];
        }
    }
}

TEST(EaseTest, InputsOutsideTheRunAreClamped) {
    // Unclamped, the back curve at -1 would give about -13.8.
    EXPECT_FLOAT_EQ(engine::Ease(engine::EaseType::easeOutBack, -1.0f), 0.0f);
    // Unclamped, 2 squared would give 4.
    EXPECT_FLOAT_EQ(engine::Ease(engine::EaseType::easeInQuad, 2.0f), 1.0f);
    // A quarter of the way from 10 to 20 is 10 + 10 × 0.25 = 12.5.
    EXPECT_FLOAT_EQ(engine::EaseBetween(engine::EaseType::linear, 10.0f, 20.0f, 0.25f), 12.5f);
}

}  // namespace
