/*
 * Moves an object in small fixed steps through a live world and checks the points its trail lays:
 * their spacing, the split into ribbons, fading by age and the cap on their number. World.Frame
 * runs after each move, as the trail is updated by the frame and not by the change of position.
 */
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

class TrailRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        trail = world.ActiveScene().CreateObject("Jaw")->AddComponent<engine::TrailRenderer>();
        trail->minVertexDistance = 0.5f;
    }
    // Moves the object along +X, `step` a frame.
    void Drive(int frames, float step = 0.2f) {
        for (int i = 0; i < frames; ++i) {
            x += step;
            trail->GetTransform().SetPosition({x, 0, 0});
            world.Frame(0.02f);
        }
    }
    engine::World world;
    engine::TrailRenderer* trail = nullptr;
    float x = 0;
};

TEST_F(TrailRendererTest, LaysPointsAsItMovesAndNoneWhileStill) {
    Drive(1);
    Drive(25);  // five metres
    // The object has gone 5.2 units in all. At a spacing of 0.5 that is about ten points, and the
    // range leaves room for end points and for steps of 0.2 that do not divide the spacing.
    int points = trail->PointCount();
    EXPECT_GE(points, 9);
    EXPECT_LE(points, 14);
    Drive(10, 0);
    EXPECT_EQ(trail->PointCount(), points);
    engine::GeometrySink sink;
    trail->BuildGeometry(sink, engine::RenderView{});
    EXPECT_EQ(sink.vertices.size(), static_cast<std::size_t>(points) * 2);
    EXPECT_EQ(sink.vertices[0].normal, engine::Vector3(0, 1, 0));  // flat on the ground
}

TEST_F(TrailRendererTest, StopAndStartMakeSeparateFurrowsThatStay) {
    Drive(20);
    trail->StopTrail();
    Drive(20);
    // Counted after 20 frames of moving while stopped, so the growth checked below can only come
    // from the second ribbon.
    int first = trail->PointCount();
    EXPECT_EQ(trail->RibbonCount(), 1);
    trail->StartTrail();
    Drive(20);
    EXPECT_EQ(trail->RibbonCount(), 2);
    EXPECT_GT(trail->PointCount(), first);
    trail->Clear();
    EXPECT_EQ(trail->PointCount(), 0);
}

TEST_F(TrailRendererTest, OldPointsFadeAwayAndTheBudgetHolds) {
    trail->time = 0.2f;
    Drive(40);
    EXPECT_LE(trail->PointCount(), 6);  // 0.2 s of a 10 m/s drive is 2 m
    trail->time = 0;
    trail->maxPoints = 10;
    // These 100 steps cover 20 units, enough for far more than ten points at this spacing. A time
    // of 0 does not age points out, so the count rests at exactly maxPoints.
    Drive(100);
    EXPECT_EQ(trail->PointCount(), 10);
}

}  // namespace
