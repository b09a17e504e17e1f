/*
 * Checks how the physics system runs inside a World: that equal scenes give identical results,
 * that steps follow game time, that components join and leave along with their objects, and that
 * components survive the physics world they were in. The determinism and lifetime tests build
 * their own worlds instead of using the fixture, since they need two fresh runs or a physics world
 * that ends early.
 */
#include "engine/physics/PhysicsWorld.h"

#include <memory>

#include "PhysicsFixture.h"
#include "engine/core/math/Quaternion.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

class PhysicsWorldTest : public physicstest::PhysicsFixture {};

struct Sample {
    Vector3 position;
    engine::Quaternion rotation;
    // Compares the floats exactly, with no tolerance, because the runs must agree bit for bit.
    bool operator==(const Sample&) const = default;
};

// A pile of crates knocked over by a ball, in a fresh world: every pose of every step.
std::vector<Sample> RunPile() {
    // Both runs have to start from the same clock, or their frames could fall differently on the
    // steps.
    engine::Time::Reset();
    engine::PhysicsWorld physics;
    engine::World world;
    world.AddSystem(physics);
    SceneObject* g = world.ActiveScene().CreateObject("Ground");
    g->GetTransform().SetPosition({0, -0.5f, 0});
    g->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
    std::vector<SceneObject*> moving;
    for (int i = 0; i < 12; ++i) {
        SceneObject* c = world.ActiveScene().CreateObject("Crate");
        // Three columns and four rows: crate 4 has i % 3 = 1 and i / 3 = 1, so it stands at (1.05,
        // 1.52, 0) and is turned by 28 degrees.
        c->GetTransform().SetPosition(
            {static_cast<float>(i % 3) * 1.05f, 0.5f + static_cast<float>(i / 3) * 1.02f, 0});
        c->GetTransform().SetRotation(
            engine::Quaternion::Euler({0, static_cast<float>(i) * 7.0f, 0}));
        c->AddComponent<engine::BoxCollider>();
        c->AddComponent<engine::Rigidbody>()->SetMass(2.0f);
        moving.push_back(c);
    }
    SceneObject* ball = world.ActiveScene().CreateObject("Ball");
    ball->GetTransform().SetPosition({-6, 1.5f, 0.2f});
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->SetMass(20.0f);
    body->SetVelocity({12, 0, 0});
    moving.push_back(ball);
    std::vector<Sample> out;
    for (int step = 0; step < 200; ++step) {
        world.Frame(0.02f);
        for (SceneObject* o : moving) {
            // Each step adds 13 samples, the 12 crates and then the ball. The sample 13 from the
            // end is therefore the first crate after the last step, which the test compares with
            // the same crate after the first.
            out.push_back({o->GetTransform().Position(), o->GetTransform().Rotation()});
        }
    }
    world.RemoveSystem(physics);
    return out;
}

TEST(PhysicsDeterminism, TheSameSceneGivesTheSameStepsBitForBit) {
    std::vector<Sample> first = RunPile();
    std::vector<Sample> second = RunPile();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i], second[i]) << "sample " << i;
    }
    // And something did happen: the pile was knocked about.
    EXPECT_NE(first[first.size() - 13].position, first[0].position);
}

TEST_F(PhysicsWorldTest, StepsFollowGameTimeAndAFrameOfLessThanAStepSimulatesNothing) {
    SceneObject* o = Make("Puck", {0, 10, 0});
    Ball(o, 0.5f);
    Body(o);
    world.Frame(0.01f);
    EXPECT_EQ(physics.StepCount(), 0u);
    EXPECT_EQ(o->GetTransform().Position().y, 10.0f);
    // Time left over from a short frame is kept: 0.01 + 0.01 s makes one full step of 0.02 s.
    world.Frame(0.01f);
    EXPECT_EQ(physics.StepCount(), 1u);
    // 100 frames of 0.02 s at this scale add only 0.000002 s of game time, far less than a step.
    engine::Time::SetTimeScale(1e-6f);
    for (int i = 0; i < 100; ++i) {
        world.Frame(0.02f);
    }
    EXPECT_EQ(physics.StepCount(), 1u);  // a paused game does not step
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(PhysicsWorldTest, ComponentsJoinAndLeaveWithTheirObjects) {
    SceneObject* o = Make("Cart");
    auto* body = Body(o);
    auto* box = Box(o, {1, 1, 1});
    SceneObject* spot = Make("Spot");
    Ball(spot, 1.0f, true);
    EXPECT_EQ(physics.BodyCount(), 1u);
    EXPECT_EQ(physics.ColliderCount(), 2u);
    o->SetActive(false);
    EXPECT_FALSE(body->IsInWorld());
    EXPECT_FALSE(box->IsInWorld());
    EXPECT_EQ(physics.BodyCount(), 0u);
    EXPECT_EQ(physics.ColliderCount(), 1u);
    o->SetActive(true);
    EXPECT_EQ(box->AttachedRigidbody(), body);
    // The count is read after a step has followed the destroy. The cart's box is then the one
    // collider left.
    world.Destroy(*spot);
    Step();
    EXPECT_EQ(physics.ColliderCount(), 1u);
}

TEST(PhysicsWorldLifetime, AWorldGoingFirstLeavesTheComponentsSafe) {
    engine::Time::Reset();
    engine::World world;
    SceneObject* o = world.ActiveScene().CreateObject("Cart");
    // Declared outside the inner block because it is used after the physics world has been
    // destroyed.
    engine::Rigidbody* body;
    {
        engine::PhysicsWorld physics;
        world.AddSystem(physics);
        o->AddComponent<engine::BoxCollider>();
        body = o->AddComponent<engine::Rigidbody>();
        EXPECT_TRUE(body->IsInWorld());
        // Must come before the block ends, as the World outlives this system and would otherwise
        // still refer to it.
        world.RemoveSystem(physics);
    }
    EXPECT_FALSE(body->IsInWorld());
    EXPECT_EQ(engine::PhysicsWorld::Current(), nullptr);
    body->AddForce({1, 0, 0});
    world.Frame(0.02f);
    o->SetActive(false);  // leaves a world that is gone: nothing to do
}

}  // namespace
