#include "game/autoplay/VehicleDriver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/autoplay/FarmerWalker.h"

namespace game::autoplay {
namespace {

using engine::Vector3;

// A kinematic bicycle: enough of a vehicle to see that the driver's commands get it there.
struct Bicycle {
    VehiclePose pose;
    float yaw = 0.0f;  // radians, 0 along +z, positive turning right
    void Step(const DriveCommand& c, float dt) {
        const float accel = c.drive * 3.0f;  // m/s² either way
        float v = pose.forwardSpeed / 3.6f;
        if (c.handbrake) {
            v *= 0.8f;
        }
        v += accel * dt;
        v = std::clamp(v, -4.0f, 8.0f);
        yaw += v / 2.2f * std::tan(c.steer * 0.52f) * dt;
        pose.forward = {std::sin(yaw), 0.0f, std::cos(yaw)};
        pose.position += pose.forward * (v * dt);
        pose.forwardSpeed = v * 3.6f;
    }
};

TEST(VehicleDriverTest, SteersTowardsTheSideOfTheGoalForwardsAndBackwards) {
    VehicleDriver d;
    VehiclePose p;                                           // at the origin, facing +z
    EXPECT_GT(d.SteerTowards(p, {5, 0, 10}, false), 0.0f);   // ahead right: right
    EXPECT_LT(d.SteerTowards(p, {-5, 0, 10}, false), 0.0f);  // ahead left: left
    EXPECT_NEAR(d.SteerTowards(p, {0, 0, 10}, false), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(d.SteerTowards(p, {1, 0, -10}, false), 1.0f);  // behind: full lock
    // Backing up to a point behind and to the right: the rear swings right with right steer.
    EXPECT_GT(d.SteerTowards(p, {3, 0, -10}, true), 0.0f);
}

TEST(VehicleDriverTest, DrivesAPathAndStopsAtItsEnd) {
    VehicleDriver d;
    Bicycle b;
    d.SetPath({{0, 0, 20}, {20, 0, 30}, {30, 0, 10}});
    for (int i = 0; i < 60 * 60 && !d.Arrived(); ++i) {
        b.Step(d.Update(b.pose, 1.0f / 60.0f), 1.0f / 60.0f);
    }
    ASSERT_TRUE(d.Arrived());
    EXPECT_LT(std::hypot(b.pose.position.x - 30.0f, b.pose.position.z - 10.0f), 2.0f);
    EXPECT_LT(std::fabs(b.pose.forwardSpeed), 1.0f);
    EXPECT_FALSE(d.GaveUp());
}

TEST(VehicleDriverTest, ReversesToAPointBehind) {
    VehicleDriver d;
    Bicycle b;
    d.SetPath({{1.0f, 0, -12}}, true);
    for (int i = 0; i < 60 * 40 && !d.Arrived(); ++i) {
        b.Step(d.Update(b.pose, 1.0f / 60.0f), 1.0f / 60.0f);
    }
    ASSERT_TRUE(d.Arrived());
    EXPECT_GT(b.pose.forward.z, 0.8f);  // it backed up, it did not turn round
}

TEST(VehicleDriverTest, AnEndInsideTheTurningCircleIsReachedByBackingOffNotCircled) {
    // Close by on the right, inside the tightest right turn (3.8 m radius): driving forward
    // only ever circles round it.
    VehicleDriver::Settings s;
    s.arriveRadius = 1.0f;
    VehicleDriver d(s);
    Bicycle b;
    d.SetPath({{3.0f, 0, 1.5f}});
    int frames = 0;
    for (; frames < 60 * 60 && !d.Arrived(); ++frames) {
        b.Step(d.Update(b.pose, 1.0f / 60.0f), 1.0f / 60.0f);
    }
    ASSERT_TRUE(d.Arrived());
    EXPECT_LT(frames, 60 * 30);  // waiting out "no progress" each time takes some 45 s
    EXPECT_FALSE(d.GaveUp());
}

TEST(VehicleDriverTest, BacksOffWhenStuckAndGivesUpAfterItsRecoveries) {
    VehicleDriver::Settings s;
    s.maxRecoveries = 2;
    VehicleDriver d(s);
    d.SetPath({{0, 0, 50}});
    VehiclePose wall;  // never moves, whatever it is told
    bool backedOff = false;
    for (int i = 0; i < 60 * 30 && !d.GaveUp(); ++i) {
        const bool back = d.Update(wall, 1.0f / 60.0f).drive < 0.0f;
        backedOff = backedOff || back;
    }
    EXPECT_TRUE(backedOff);
    EXPECT_TRUE(d.GaveUp());
}

TEST(FarmerWalkerTest, TurnsFirstThenWalksAndStopsAtTheGoal) {
    FarmerWalker w;
    w.SetGoal({0, 0, -10});  // behind
    WalkCommand c = w.Update({}, {0, 0, 1});
    EXPECT_EQ(c.vertical, 0.0f);
    EXPECT_NE(c.horizontal, 0.0f);
    c = w.Update({}, {0.1f, 0, -1});  // nearly facing it
    EXPECT_EQ(c.vertical, 1.0f);
    EXPECT_GT(c.horizontal, -0.5f);
    c = w.Update({0, 0, -9.5f}, {0, 0, -1});
    EXPECT_EQ(c.vertical, 0.0f);
    EXPECT_TRUE(w.Reached({0, 0, -9.5f}));
}

}  // namespace
}  // namespace game::autoplay
