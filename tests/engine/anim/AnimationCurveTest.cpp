/*
 * Checks how a curve is evaluated between, on and beyond its keys in the linear, constant and
 * smooth modes. Curves are built through one helper that sorts them, then sampled on x alone.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

using engine::AnimationCurve;
using engine::Interpolation;
using engine::Vector3;

namespace {

// Sorts after taking the keys, so callers may list them in any order.
AnimationCurve Make(Interpolation mode, std::vector<engine::AnimationKey> keys) {
    AnimationCurve c;
    c.interpolation = mode;
    c.keys = std::move(keys);
    c.SortKeys();
    return c;
}

TEST(AnimationCurve, InterpolatesByItsModeAndHoldsBeyondItsKeys) {
    struct Case {
        Interpolation mode;
        float time;
        float want;
    };
    // The keys are 0, 10 and 20 at 0, 1 and 2 s. Times outside that range give the nearest end
    // value, and a constant curve changes exactly on the key: 0 at 0.99 s, 10 at 1 s.
    const Case cases[] = {
        {Interpolation::Linear, -1.0f, 0.0f},   {Interpolation::Linear, 0.5f, 5.0f},
        {Interpolation::Linear, 1.5f, 15.0f},   {Interpolation::Linear, 9.0f, 20.0f},
        {Interpolation::Constant, 0.99f, 0.0f}, {Interpolation::Constant, 1.0f, 10.0f},
        {Interpolation::Constant, 1.7f, 10.0f}, {Interpolation::Smooth, 0.0f, 0.0f},
        {Interpolation::Smooth, 1.0f, 10.0f},   {Interpolation::Smooth, 2.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " at " << c.time);
        // Given out of order: sorted on use.
        AnimationCurve curve = Make(c.mode, {{2, {20, 0, 0}}, {0, {0, 0, 0}}, {1, {10, 0, 0}}});
        EXPECT_NEAR(curve.Evaluate(c.time).x, c.want, 1e-4f);
    }
}

TEST(AnimationCurve, SmoothEasesOutOfAndIntoItsEndsAndPassesThroughItsMiddleKeys) {
    AnimationCurve two = Make(Interpolation::Smooth, {{0, {0, 0, 0}}, {1, {1, 0, 0}}});
    EXPECT_NEAR(two.Evaluate(0.5f).x, 0.5f, 1e-5f);         // symmetric
    // The limit is 0.01, a fifth of what a straight line would give at 0.05.
    EXPECT_LT(two.Evaluate(0.05f).x, 0.05f * 0.2f);         // flat start
    EXPECT_GT(two.Evaluate(0.95f).x, 1.0f - 0.05f * 0.2f);  // flat end
    // Through a middle key the slope is the neighbours' (10 per second here): no stop there.
    AnimationCurve three =
        Make(Interpolation::Smooth, {{0, {0, 0, 0}}, {1, {10, 0, 0}}, {2, {20, 0, 0}}});
    // Measures the slope across the middle key, from 0.01 s before to 0.01 s after; easing to a
    // stop there would give nearly 0.
    float slope = (three.Evaluate(1.01f).x - three.Evaluate(0.99f).x) / 0.02f;
    EXPECT_NEAR(slope, 10.0f, 0.1f);
    EXPECT_EQ(three.EndTime(), 2.0f);
}

}  // namespace
