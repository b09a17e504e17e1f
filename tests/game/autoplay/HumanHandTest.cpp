#include "game/autoplay/HumanHand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace game::autoplay {
namespace {

constexpr float Dt = 1.0f / 60.0f;

// Frames until the hands first carry out a wish held steady from the start of a step.
int FramesUntilActed(HumanHand& h, const DriveCommand& wish) {
    for (int f = 1; f < 600; ++f) {
        if (h.Drive(wish, Dt).drive != 0.0f) {
            return f;
        }
    }
    return -1;
}

TEST(HumanHandTest, ActsOnlyAReactionTimeAfterSeeing) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        HumanHand h({}, seed);
        const float seconds = static_cast<float>(FramesUntilActed(h, {0.0f, 1.0f, false})) * Dt;
        EXPECT_GE(seconds, 0.4f - Dt) << "seed " << seed;
        EXPECT_LE(seconds, 0.6f + 2 * Dt) << "seed " << seed;
    }
}

TEST(HumanHandTest, KeysArePressedFullyAndHeldAMoment) {
    HumanHand h({}, 7);
    std::vector<float> out;
    // A wish that flickers every frame between pushing and not.
    for (int f = 0; f < 600; ++f) {
        out.push_back(h.Drive({0.0f, f % 2 ? 0.6f : 0.0f, false}, Dt).drive);
    }
    int run = 0, shortest = 1 << 30;
    for (std::size_t i = 1; i < out.size(); ++i) {
        EXPECT_TRUE(out[i] == 0.0f || out[i] == 1.0f || out[i] == -1.0f);
        ++run;
        if (out[i] != out[i - 1]) {
            shortest = std::min(shortest, run);
            run = 0;
        }
    }
    EXPECT_GE(static_cast<float>(shortest) * Dt, 0.2f - Dt);
}

TEST(HumanHandTest, SteeringWandersButFollowsTheWish) {
    HumanHand h({}, 3);
    float sum = 0.0f, sumSq = 0.0f;
    int n = 0;
    for (int f = 0; f < 60 * 60; ++f) {
        const float s = h.Drive({0.3f, 1.0f, false}, Dt).steer;
        if (f > 60) {
            sum += s;
            sumSq += s * s;
            ++n;
        }
    }
    const float mean = sum / static_cast<float>(n);
    const float spread = std::sqrt(sumSq / static_cast<float>(n) - mean * mean);
    EXPECT_NEAR(mean, 0.3f, 0.1f);
    EXPECT_GT(spread, 0.08f);  // not a steady hand
    EXPECT_LT(spread, 0.5f);   // nor a random one
}

TEST(HumanHandTest, TapsAButtonOnlyAfterSeeingItAWhile) {
    HumanHand h({}, 11);
    // Shown for 0.3 s only: gone before a person's finger gets there.
    for (int f = 0; f < 18; ++f) {
        EXPECT_FALSE(h.Tap(HumanHand::TapOn::Step, true, Dt));
    }
    EXPECT_FALSE(h.Tap(HumanHand::TapOn::Step, false, Dt));
    // Shown again and left up: tapped once within the reaction range, not twice at once.
    int tapped = -1;
    for (int f = 0; f < 60 && tapped < 0; ++f) {
        if (h.Tap(HumanHand::TapOn::Step, true, Dt)) {
            tapped = f;
        }
    }
    ASSERT_GE(tapped, 0);
    EXPECT_GE(static_cast<float>(tapped + 1) * Dt, 0.4f - Dt);
    EXPECT_FALSE(h.Tap(HumanHand::TapOn::Step, true, Dt));
}

TEST(HumanHandTest, OneSeedOneRun) {
    auto run = [](std::uint64_t seed) {
        HumanHand h({}, seed);
        std::vector<float> out;
        for (int f = 0; f < 300; ++f) {
            const DriveCommand c =
                h.Drive({std::sin(static_cast<float>(f) * 0.05f), 0.5f, false}, Dt);
            out.push_back(c.steer + 10.0f * c.drive);
        }
        out.push_back(h.React());
        return out;
    };
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));
}

}  // namespace
}  // namespace game::autoplay
