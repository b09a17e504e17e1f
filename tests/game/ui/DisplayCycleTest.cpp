/*
 * Draws indices from a DisplayCycle and checks their order. Reset chooses the mode and the number
 * of entries and starts afresh; each Next then hands out one index.
 */
#include "game/ui/DisplayCycle.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

using game::DisplayCycle;
using game::DisplayType;

TEST(DisplayCycleTest, RandomShowsEveryEntryOnceBeforeAnyRepeats) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(seed);
        DisplayCycle c;
        c.Reset(DisplayType::Random, 4);
        // Carried across the rounds, so the last index of one round may not open the next either.
        // No entry has the index -1, so the first draw passes.
        int previous = -1;
        for (int round = 0; round < 5; ++round) {
            std::set<int> seen;
            for (int i = 0; i < 4; ++i) {
                const int next = c.Next();
                EXPECT_NE(next, previous) << "seed " << seed;
                seen.insert(next);
                previous = next;
            }
            EXPECT_EQ(seen.size(), 4u) << "seed " << seed << " round " << round;
        }
    }
}

TEST(DisplayCycleTest, SequentialWrapsAndSmallCyclesHoldStill) {
    DisplayCycle c;
    c.Reset(DisplayType::Sequential, 3);
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) {
        order.push_back(c.Next());
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1}));
    c.Reset(DisplayType::Random, 1);
    EXPECT_EQ(c.Next(), 0);
    EXPECT_EQ(c.Next(), 0);
    // With no entries there is no index to give, and Next answers -1 instead of 0.
    c.Reset(DisplayType::Random, 0);
    EXPECT_EQ(c.Next(), -1);
}

}  // namespace
