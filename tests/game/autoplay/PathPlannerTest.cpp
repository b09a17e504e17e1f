#include "game/autoplay/PathPlanner.h"

#include <gtest/gtest.h>

#include <set>

namespace game::autoplay {
namespace {

using engine::Vector3;

TEST(PathPlannerTest, RowsCoverTheAreaAlongItsLongerSideWithOverrun) {
    GroundRect field{-6.0f, -10.0f, 6.0f, 10.0f};  // 12 wide, 20 deep: rows run along z
    const auto path = PathPlanner::Rows(field, 3.0f, 5.0f, {-20.0f, 0.0f, -30.0f});
    ASSERT_EQ(path.size(), 8u);  // four rows, two points each
    std::set<float> across;
    for (std::size_t i = 0; i < path.size(); i += 2) {
        EXPECT_FLOAT_EQ(path[i].x, path[i + 1].x);  // each row is straight along z
        EXPECT_FLOAT_EQ(std::min(path[i].z, path[i + 1].z), -15.0f);
        EXPECT_FLOAT_EQ(std::max(path[i].z, path[i + 1].z), 15.0f);
        across.insert(path[i].x);
    }
    EXPECT_EQ(across, (std::set<float>{-4.5f, -1.5f, 1.5f, 4.5f}));
    // Starts at the row and end nearest the start, and the rows alternate direction.
    EXPECT_FLOAT_EQ(path[0].x, -4.5f);
    EXPECT_FLOAT_EQ(path[0].z, -15.0f);
    EXPECT_FLOAT_EQ(path[2].z, 15.0f);
    // The first turn skips a row, so it is wider than the worked width.
    EXPECT_GE(std::fabs(path[2].x - path[0].x), 6.0f - 1e-3f);
}

TEST(PathPlannerTest, RowsOfANarrowAreaAreOneRowThroughItsMiddle) {
    const auto path = PathPlanner::Rows({0.0f, 0.0f, 20.0f, 2.0f}, 3.0f, 0.0f, {25.0f, 0, 1.0f});
    ASSERT_EQ(path.size(), 2u);
    EXPECT_FLOAT_EQ(path[0].z, 1.0f);
    EXPECT_FLOAT_EQ(path[0].x, 20.0f);  // from the end nearest the start
    EXPECT_FLOAT_EQ(path[1].x, 0.0f);
}

TEST(PathPlannerTest, HitchApproachEndsBeyondTheImplementHeadingAway) {
    const Vector3 implement{10.0f, 0.0f, 30.0f};
    const auto a = PathPlanner::Hitch({10.0f, 0.0f, 0.0f}, {0, 0, 1}, implement, 9.0f);
    ASSERT_GE(a.forward.size(), 2u);
    const Vector3 last = a.forward.back();
    const Vector3 before = a.forward[a.forward.size() - 2];
    EXPECT_NEAR(last.x, 10.0f, 1e-4f);
    EXPECT_NEAR(last.z, 39.0f, 1e-4f);  // beyond, on the line from the start
    EXPECT_GT(last.z, before.z);        // arriving away from the implement
    // It never drives through the implement on the way.
    for (const Vector3& p : a.forward) {
        EXPECT_GT(PathPlanner::GroundDistance(p, implement), 2.5f);
    }
    EXPECT_NEAR(a.reverseTarget.z, 30.0f, 1e-4f);

    // Already behind the tractor and in line: it only backs up.
    const auto back = PathPlanner::Hitch({10.0f, 0.0f, 40.0f}, {0, 0, 1}, {10.5f, 0, 30.0f}, 9.0f);
    EXPECT_TRUE(back.forward.empty());
    EXPECT_NEAR(back.reverseTarget.x, 10.5f, 1e-4f);
    // Behind but well to the side: the full approach.
    EXPECT_FALSE(PathPlanner::Hitch({10, 0, 40}, {0, 0, 1}, {16, 0, 30}, 9.0f).forward.empty());
}

TEST(PathPlannerTest, ReachPointOffersOnlyTheWantedVehicle) {
    const Vector3 tractor{0, 0, 0}, harvester{8, 0, 0};
    const Vector3 p = PathPlanner::ReachPoint(tractor, {harvester}, 10.0f, 4.0f, {0, 0, -20});
    EXPECT_NEAR(PathPlanner::GroundDistance(p, tractor), 4.0f, 1e-3f);
    EXPECT_GT(PathPlanner::GroundDistance(p, harvester), 10.0f);
    // Nothing is clear: the point farthest from the others.
    const Vector3 q = PathPlanner::ReachPoint(tractor, {harvester}, 30.0f, 4.0f, {8, 0, 0});
    EXPECT_NEAR(q.x, -4.0f, 1e-3f);
}

TEST(PathPlannerTest, ClustersSplitTwoPlots) {
    std::vector<Vector3> spots;
    for (int i = 0; i < 5; ++i) {
        spots.push_back({static_cast<float>(i) * 1.5f, 0, 0});
        spots.push_back({40.0f + static_cast<float>(i) * 1.5f, 0, 0});
    }
    const auto groups = PathPlanner::Clusters(spots, 8.0f);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].size(), 5u);
    EXPECT_EQ(groups[1].size(), 5u);
    EXPECT_LT(groups[0][0].x, 10.0f);
}

}  // namespace
}  // namespace game::autoplay
