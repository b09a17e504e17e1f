/*
 * Joins bodies with joints, steps the world in 0.02 s steps and checks after each one that the
 * joined points have stayed together. Each test fills in the joint's kind, anchor and limits first
 * and then calls Reconnect, and only after that expects the joint to be formed.
 */
#include "engine/physics/Joint.h"

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/math/Quaternion.h"

using engine::Joint;
using engine::JointKind;
using engine::SceneObject;
using engine::Vector3;

namespace {

class JointTest : public physicstest::PhysicsFixture {};

TEST_F(JointTest, AHingeSwingsInThePlaneAcrossItsAxisAtAFixedRadius) {
    SceneObject* bob = Make("Bob", {2, 5, 0});
    Ball(bob, 0.2f);
    Body(bob, 1.0f);
    auto* joint = bob->AddComponent<Joint>();
    joint->kind = JointKind::Hinge;
    joint->anchor = {-2, 0, 0};  // the pivot at (0, 5, 0), connected to the world
    joint->axis = {0, 0, 1};
    joint->Reconnect();
    EXPECT_TRUE(joint->IsFormed());
    float lowest = 5;
    for (int i = 0; i < 100; ++i) {
        Step();
        Vector3 p = bob->GetTransform().Position();
        ASSERT_NEAR(Vector3::Distance(p, {0, 5, 0}), 2.0f, 0.02f);
        ASSERT_NEAR(p.z, 0.0f, 1e-3f);
        lowest = std::min(lowest, p.y);
    }
    // The lowest point the bob can reach is 5 - 2 = 3, so getting below 3.1 within 100 steps (2 s)
    // rules out a bob that merely hangs at its start.
    EXPECT_LT(lowest, 3.1f);  // swung through the bottom
}

TEST_F(JointTest, ABallHitchKeepsTwoBodiesJoinedWithinItsLimitsAndLetsGoWhenDisabled) {
    Ground();
    SceneObject* front = Make("Front", {0, 0.5f, 0});
    Box(front, {1, 1, 2});
    engine::Rigidbody* frontBody = Body(front, 100.0f);
    SceneObject* back = Make("Back", {0, 0.5f, -3});
    Box(back, {1, 1, 2});
    Body(back, 50.0f);
    auto* hitch = back->AddComponent<Joint>();
    hitch->kind = JointKind::Ball;
    hitch->connectedBody = frontBody;
    hitch->anchor = {0, 0, 1.5f};  // between the two boxes
    hitch->angularLimit = {20, 60, 20};
    hitch->Reconnect();
    ASSERT_TRUE(hitch->IsFormed());
    // Distance between the hitch point as each body sees it. At the start both lie at z = -1.5 (-3
    // + 1.5 and 0 - 1.5), so the gap begins at zero.
    auto gap = [&] {
        Vector3 a = back->GetTransform().TransformPoint({0, 0, 1.5f});
        Vector3 b = front->GetTransform().TransformPoint({0, 0, -1.5f});
        return Vector3::Distance(a, b);
    };
    for (int i = 0; i < 100; ++i) {
        frontBody->AddForce({0, 0, 3000});
        Step();
        ASSERT_LT(gap(), 0.02f);
    }
    EXPECT_GT(back->GetTransform().Position().z, -2.0f);  // pulled along
    hitch->SetEnabled(false);
    EXPECT_FALSE(hitch->IsFormed());
    for (int i = 0; i < 50; ++i) {
        frontBody->AddForce({0, 0, 3000});
        Step();
    }
    // With the joint off only the front box is pushed, so the two hitch points must drift apart.
    EXPECT_GT(gap(), 0.5f);
}

}  // namespace
