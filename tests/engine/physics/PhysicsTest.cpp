/*
 * Exercises the static Physics calls (ray casts, box overlaps, layer rules, gravity, transform
 * sync) against small scenes built with the fixture's Make, Box, Ball and Body helpers. Expected
 * numbers follow from the shape sizes and positions, so moving an object means working out its
 * expectations again. The ray tests query straight after building their scene, with no Step
 * between, so they also rely on a new collider being visible to queries at once. The layer and
 * gravity tests instead step the simulation and look at where bodies end up or how fast they move.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <string>
#include <vector>
#include "PhysicsFixture.h"

#include "engine/physics/CapsuleCollider.h"

using engine::Physics;
using engine::QueryTriggers;
using engine::RaycastHit;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class PhysicsTest : public physicstest::PhysicsFixture {};

// One column along Y holds ground, crate and trigger, so the same downward ray gives a different
// answer as mask, length and trigger option change.
TEST_F(PhysicsTest, RaycastFindsTheNearestColliderOnTheMaskedLayers) {
    SceneObject* ground = Ground();
    SceneObject* crate = Make("Crate", {0, 2, 0});
    crate->SetLayer(8);
    Box(crate, {1, 1, 1});
    SceneObject* spot = Make("Spot", {0, 4, 0});
    Box(spot, {1, 1, 1}, true);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -2, 0}, hit));  // any length of direction
    EXPECT_EQ(&hit.collider->Owner(), crate);
    // The crate is 1 m high and centred at y = 2, so its top is at 2.5, and 10 - 2.5 = 7.5. The
    // distance is in metres even though the direction passed in has length 2.
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_EQ(hit.rigidbody, nullptr);

    // Leaving layer 8 out of the mask sees the ground below.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100.0f, ~Physics::LayerBit(8)));
    EXPECT_EQ(&hit.collider->Owner(), ground);
    // Too short.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 7.0f));
    // Triggers only when asked for.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100.0f, Physics::AllLayers,
                                 QueryTriggers::Collide));
    EXPECT_EQ(&hit.collider->Owner(), spot);
    // The trigger's top is at 4 + 0.5 = 4.5, above the crate, so it becomes the nearest hit: 10 -
    // 4.5 = 5.5.
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
}

TEST_F(PhysicsTest, RaycastMeetsRoundShapesWhereTheRayEntersThem) {
    Ball(Make("Ball"), 1.0f);
    auto* pole = Make("Pole", {5, 0, 0})->AddComponent<engine::CapsuleCollider>();
    pole->SetRadius(0.5f);
    pole->SetHeight(3.0f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.6f, 5, 0}, {0, -1, 0}, hit));
    // On the unit sphere at x = 0.6 the surface is at y = sqrt(1 - 0.36) = 0.8, and the normal
    // there equals the point itself. A bounding box would have answered 1.0.
    EXPECT_NEAR(hit.point.y, 0.8f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, 0.6f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 0.8f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, -1, 0}, 5.0f)) << "starting inside: no hit";
    // The top of the ball is 4 m below the start, so 3.9 m just fails to reach it.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 3.9f)) << "ending short of it";

    // The height of 3 includes both caps, so the straight part spans y = -1 to 1 and a ray at 0.5
    // meets the side at 5 + 0.5 = 5.5. The rounded top is at half the height, 1.5.
    ASSERT_TRUE(Physics::Raycast({10, 0.5f, 0}, {-1, 0, 0}, hit));  // the pole's side
    EXPECT_NEAR(hit.point.x, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, 1.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, hit));  // its rounded top
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
}

// The cart has a body but no collider of its own; the hit must name the child's collider and still
// give the parent's body.
TEST_F(PhysicsTest, GroundedCheckStandsOnBodiesChildCollidersWithTheirBody) {
    SceneObject* cart = Make("Cart", {0, 1, 0});
    engine::Rigidbody* body = Body(cart, 5.0f, false);
    SceneObject* deck = Make("Deck", {1, 0, 0}, cart);
    Box(deck, {1, 0.2f, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 3, 0}, {0, -1, 0}, hit, 5.0f));
    EXPECT_EQ(&hit.collider->Owner(), deck);
    EXPECT_EQ(hit.rigidbody, body);
    // The deck covers x from 0.5 to 1.5 only, so a ray at x = -1 passes it by.
    EXPECT_FALSE(Physics::Raycast({-1, 3, 0}, {0, -1, 0}, 5.0f));
}

// The second argument of OverlapBox is half extents, while Box takes full sizes: {1, 1, 1} here is
// a 2 m cube, whose underside at y = 1 - 1 = 0 just meets the ground.
TEST_F(PhysicsTest, OverlapBoxFindsWhatItOverlapsButNotWhatItTouches) {
    SceneObject* ground = Ground();
    SceneObject* wall = Make("Wall", {6, 1, 0});
    Box(wall, {1, 2, 8});
    SceneObject* cart = Make("Cart", {-6, 1, 0});
    engine::Rigidbody* body = Body(cart, 5.0f, false);
    SceneObject* deck = Make("Deck", {0, 0, 0}, cart);
    Box(deck, {2, 1, 2});
    SceneObject* spot = Make("Spot", {0, 1, 6});
    Box(spot, {2, 2, 2}, true);
    SceneObject* crate = Make("Crate", {0, 1, -6});
    crate->SetLayer(8);
    Box(crate, {1, 1, 1});
    Step();
    using Found = std::vector<engine::Collider*>;
    auto names = [](const Found& found) {
        std::vector<std::string> out;
        for (const engine::Collider* c : found) {
            out.push_back(c->Owner().Name());
        }
        // Sorted so that the comparisons don't depend on the order in which the query returns
        // colliders.
        std::sort(out.begin(), out.end());
        return out;
    };
    using Names = std::vector<std::string>;
    // Clear of everything, standing on the ground (touching it is not overlapping).
    EXPECT_EQ(names(Physics::OverlapBox({0, 1, 0}, {1, 1, 1})), Names{});
    // Into the ground, and into the wall.
    EXPECT_EQ(names(Physics::OverlapBox({4.8f, 0.9f, 0}, {1, 1, 1})), (Names{"Ground", "Wall"}));
    // A body's child collider, found as itself.
    const Found onCart = Physics::OverlapBox({-4.5f, 1.2f, 0}, {1, 0.5f, 1});
    ASSERT_EQ(onCart.size(), 1u);
    EXPECT_EQ(&onCart[0]->Owner(), deck);
    EXPECT_EQ(onCart[0]->AttachedRigidbody(), body);
    // A long box turned across reaches the wall; along, it does not.
    EXPECT_EQ(names(Physics::OverlapBox({2, 1.2f, 0}, {0.5f, 0.5f, 4})), Names{});
    // The wall begins at x = 5.5. Unturned, the box ends at 2 + 0.5 = 2.5; turned 90° about Y, its
    // 4 m half length lies along X and reaches 6.
    EXPECT_EQ(names(Physics::OverlapBox({2, 1.2f, 0}, {0.5f, 0.5f, 4},
                                        engine::Quaternion::Euler({0, 90, 0}))),
              Names{"Wall"});
    // Triggers only when asked for; layers by the mask.
    EXPECT_EQ(names(Physics::OverlapBox({0, 1.2f, 5.5f}, {1, 0.5f, 1})), Names{});
    EXPECT_EQ(names(Physics::OverlapBox({0, 1.2f, 5.5f}, {1, 0.5f, 1}, {}, Physics::AllLayers,
                                        QueryTriggers::Collide)),
              Names{"Spot"});
    EXPECT_EQ(names(Physics::OverlapBox({0, 1.2f, -6}, {1, 0.5f, 1})), Names{"Crate"});
    EXPECT_EQ(names(Physics::OverlapBox({0, 1.2f, -6}, {1, 0.5f, 1}, {}, ~Physics::LayerBit(8))),
              Names{});
    (void)ground;
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOtherAndDoNotReport) {
    Ground();
    // Set before the first step, so the falling box never meets layer 3 under the default rule.
    // The getter is asked with the layers swapped because the rule holds both ways.
    Physics::IgnoreLayerCollision(3, 4);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
    SceneObject* low = Make("Low", {0, 0.5f, 0});
    low->SetLayer(3);
    Box(low, {1, 1, 1});
    SceneObject* falling = Make("Falling", {0, 3, 0});
    falling->SetLayer(4);
    Box(falling, {0.5f, 0.5f, 0.5f});
    Body(falling);
    auto* r = falling->AddComponent<physicstest::ContactRecorder>();
    SceneObject* gate = Make("Gate", {0, 2, 0});
    gate->SetLayer(3);
    Box(gate, {2, 0.5f, 2}, true);
    Step(150);
    // Through the layer-3 box and trigger, onto the ground (layer 0).
    EXPECT_NEAR(falling->GetTransform().Position().y, 0.25f, 0.02f);
    EXPECT_EQ(r->enters, 0);
    ASSERT_EQ(r->hits, 1);
    EXPECT_EQ(r->collisions[0].collider->Owner().Name(), "Ground");
    Physics::IgnoreLayerCollision(3, 4, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
}

TEST_F(PhysicsTest, GravityIsASettingOfTheWorld) {
    Physics::SetGravity({0, -1, 0});
    SceneObject* o = Make("Feather", {0, 10, 0});
    Ball(o, 0.1f);
    engine::Rigidbody* body = Body(o);
    Step(50);
    // At 0.02 s a step, 50 steps make one second, so 1 m/s² gives -1 m/s.
    EXPECT_NEAR(body->Velocity().y, -1.0f, 1e-3f);
    EXPECT_EQ(Physics::Gravity(), (Vector3{0, -1, 0}));
}

TEST_F(PhysicsTest, StaticCollidersMovedByScriptAreSeenAfterASync) {
    SceneObject* wall = Make("Wall", {0, 0, 0});
    Box(wall, {1, 1, 1});
    wall->GetTransform().SetPosition({10, 0, 0});
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10.0f));  // not followed on its own
    // No step runs between the move and these casts, so the sync alone must carry the wall over:
    // the old place has to be empty and the new one filled.
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10.0f));
    EXPECT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, 10.0f));
}

}  // namespace
