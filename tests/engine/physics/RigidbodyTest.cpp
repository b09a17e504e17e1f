/*
 * Checks how a rigidbody moves under gravity, forces, drag and script, and how its pose is shared
 * with the object's transform. Simulation writes the transform of a dynamic body, while a
 * transform written by script is taken over by the body at the next step. Several tests switch a
 * body between kinematic and dynamic or change its parent, and then use a raycast to confirm that
 * queries see it where its transform is.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/Physics.h"

using engine::ForceMode;
using engine::Quaternion;
using engine::Rigidbody;
using engine::SceneObject;
using engine::Vector3;
using physicstest::ContactRecorder;

namespace {

class RigidbodyTest : public physicstest::PhysicsFixture {};

TEST_F(RigidbodyTest, FallsUnderGravityAndComesToRestOnTheGround) {
    Ground();
    SceneObject* crate = Make("Crate", {0, 5, 0});
    Box(crate, {1, 1, 1});
    Rigidbody* body = Body(crate, 2.0f);
    Step(1);
    // The speed after one step is gravity times the step: -9.81 * 0.02 = -0.1962.
    EXPECT_NEAR(body->Velocity().y, -9.81f * 0.02f, 1e-4f);
    // 200 steps in all make 4 s. The fall of 4.5 units takes about 1 s, and the rest is time to
    // settle.
    Step(199);
    EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_LT(body->Velocity().Length(), 0.05f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirRules) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step, for 10 units on a 2 kg body
    };
    // Force is divided by mass and scaled by the step (0.1), Acceleration is only scaled by the
    // step (0.2), Impulse is only divided by mass (5), and VelocityChange is used as it is (10).
    const Case cases[] = {{ForceMode::Force, 10.0f / 2 * 0.02f},
                          {ForceMode::Acceleration, 10.0f * 0.02f},
                          {ForceMode::Impulse, 10.0f / 2},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SceneObject* o = Make("Puck");
        Ball(o, 0.5f);
        Rigidbody* body = Body(o, 2.0f, false);
        body->AddForce({10, 0, 0}, c.mode);
        Step();
        EXPECT_NEAR(body->Velocity().x, c.expected, 1e-4f);
        Step();  // a force lasts one step only; impulses are not repeated
        EXPECT_NEAR(body->Velocity().x, c.expected, 1e-4f);
        // Each case puts its puck at the origin, so the old one has to be gone before the next is
        // made, or the two would overlap and push each other.
        world.Destroy(*o);
        Step();
    }
}

TEST_F(RigidbodyTest, DragSlowsByOneOverOnePlusDragTimesStep) {
    SceneObject* o = Make("Puck");
    Ball(o, 0.5f);
    Rigidbody* body = Body(o, 1.0f, false);
    body->SetDrag(5.0f);
    body->SetVelocity({10, 0, 0});
    Step();
    // 10 / (1 + 5 * 0.02) = 10 / 1.1, about 9.09.
    EXPECT_NEAR(body->Velocity().x, 10.0f / (1.0f + 5.0f * 0.02f), 1e-3f);
}

TEST_F(RigidbodyTest, TogglingKinematicMidRunHoldsMovesAndReleasesTheBody) {
    Ground();
    SceneObject* cutter = Make("Cutter", {0, 6, 0});
    Box(cutter, {1, 1, 1});
    Rigidbody* body = Body(cutter, 50.0f);
    // 30 steps drop the cutter by about 1.8, to near 4.2, so it is still in the air when it
    // becomes kinematic.
    Step(30);
    float fallen = cutter->GetTransform().Position().y;
    ASSERT_LT(fallen, 5.0f);

    body->SetKinematic(true);
    Step(20);
    // Compared exactly: holding a kinematic body must not disturb its transform even by rounding.
    EXPECT_EQ(cutter->GetTransform().Position().y, fallen);  // held where it was
    EXPECT_EQ(body->Velocity(), Vector3{});
    // Moved by its transform, the body (and what queries see) goes with it.
    cutter->GetTransform().SetPosition({3, 4, 0});
    // The step lets the body take over the new transform before the raycast looks for it.
    Step(1);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({3, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_NEAR(hit.point.y, 4.5f, 1e-3f);
    // Forces do nothing to a kinematic body.
    body->AddForce({0, 1000, 0}, ForceMode::Impulse);
    Step(5);
    // Also exact, so neither the impulse nor gravity has moved it over five steps.
    EXPECT_EQ(cutter->GetTransform().Position(), (Vector3{3, 4, 0}));

    body->SetKinematic(false);
    // Read before any step. It shows that the impulse given while kinematic was dropped and not
    // saved up for the release.
    EXPECT_EQ(body->Velocity(), Vector3{});  // let go from rest
    Step(150);
    EXPECT_NEAR(cutter->GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(cutter->GetTransform().Position().x, 3.0f, 0.01f);
}

TEST_F(RigidbodyTest, MovedByScriptADynamicBodyTeleportsAndKeepsItsVelocity) {
    SceneObject* o = Make("Puck");
    Ball(o, 0.5f);
    Rigidbody* body = Body(o, 1.0f, false);
    body->SetVelocity({1, 0, 0});
    Step(10);
    o->GetTransform().SetPosition({50, 0, 0});
    Step(1);
    // The step starts from the new place: 50 + 1 * 0.02 = 50.02. The jump itself must not be
    // turned into velocity.
    EXPECT_NEAR(o->GetTransform().Position().x, 50.02f, 1e-4f);
    EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, MovePositionCarriesAKinematicBodyWithSpeed) {
    SceneObject* pusher = Make("Pusher", {0, 0.5f, 0});
    Box(pusher, {1, 1, 1});
    Rigidbody* kin = Body(pusher, 1.0f, false);
    kin->SetKinematic(true);
    pusher->GetTransform().SetPosition({0, 0.5f, 0});
    Step();
    // Sets a target that the next step carries the body to, so the body gets the speed of that
    // move, unlike a body placed through its transform.
    kin->MovePosition({0.1f, 0.5f, 0});
    Step();
    EXPECT_NEAR(pusher->GetTransform().Position().x, 0.1f, 1e-5f);
    EXPECT_NEAR(kin->Velocity().x, 5.0f, 1e-3f);  // 0.1 m in 0.02 s
}

TEST_F(RigidbodyTest, AnImplementReparentedUnderAHitchKeepsItsWorldPoseAndFollows) {
    // A tractor sliding along +X with gravity off; an implement lying free is hitched to it
    // as the game does: kinematic, made a child of the hitch, placed at the hitch.
    SceneObject* tractor = Make("Tractor", {0, 1, 0});
    Box(tractor, {2, 1, 3});
    Rigidbody* tractorBody = Body(tractor, 2000.0f, false);
    SceneObject* hitch = Make("Hitch", {0, -0.2f, -1.8f}, tractor);
    SceneObject* machines = Make("Machines");
    SceneObject* drill = Make("Drill", {5, 0.4f, -1.6f}, machines);
    drill->GetTransform().SetRotation(Quaternion::Euler({0, 30, 0}));
    Box(drill, {2.5f, 0.6f, 1.2f});
    Rigidbody* drillBody = Body(drill, 300.0f);
    // Made kinematic before it is given a new parent, so that it follows the hitch's transform and
    // is not moved by the simulation.
    drillBody->SetKinematic(true);
    drillBody->SetUseGravity(false);
    Step(5);
    Vector3 before = drill->GetTransform().Position();
    Quaternion beforeRot = drill->GetTransform().Rotation();
    // Passing true keeps the world pose, so the local pose is recomputed from the new parent. The
    // two checks below compare it with the pose saved before.
    drill->SetParent(hitch, true);
    EXPECT_NEAR(Vector3::Distance(drill->GetTransform().Position(), before), 0.0f, 1e-4f);
    EXPECT_LT(Quaternion::Angle(drill->GetTransform().Rotation(), beforeRot), 0.01f);
    // A zero local pose puts the drill exactly on the hitch, turned the same way as the tractor.
    drill->GetTransform().SetLocalPosition({});
    drill->GetTransform().SetLocalRotation({});

    tractorBody->SetVelocity({4, 0, 0});
    for (int i = 0; i < 50; ++i) {
        Step();
        // The implement overlaps the tractor's box; bodies above and below each other never
        // push each other, so the tractor keeps its speed.
        ASSERT_NEAR(tractorBody->Velocity().x, 4.0f, 1e-3f);
        Vector3 want = hitch->GetTransform().Position();
        ASSERT_NEAR(Vector3::Distance(drill->GetTransform().Position(), want), 0.0f, 1e-4f);
    }
    // Queries see the implement where its transform is.
    Vector3 at = drill->GetTransform().Position();
    engine::RaycastHit hit;
    // The drill reaches 1.25 to each side and the tractor only 1, so a ray 1.1 to the side can
    // meet the drill but not the tractor.
    ASSERT_TRUE(engine::Physics::Raycast(at + Vector3{1.1f, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody, drillBody);

    // Detached: back under the machines, let fall, lands on the ground.
    Ground();
    drill->SetParent(machines, true);
    drillBody->SetUseGravity(true);
    drillBody->SetKinematic(false);
    Step(120);
    // The drill is 0.6 high, so it rests with its centre at 0.3.
    EXPECT_NEAR(drill->GetTransform().Position().y, 0.3f, 0.03f);
    // Released from rest, it does not keep the tractor's speed: at 4 units per second, the 2.4 s
    // of falling and settling would carry it 9.6 units away.
    EXPECT_NEAR(drill->GetTransform().Position().x, at.x, 0.05f);
}

TEST_F(RigidbodyTest, CentreOfMassFollowsTheSolidCollidersUnlessSet) {
    SceneObject* o = Make("Cart");
    Rigidbody* body = Body(o, 10.0f, false);
    SceneObject* heavy = Make("Block", {2, 0, 0}, o);
    Box(heavy, {2, 2, 2});  // volume 8 at x = 2
    SceneObject* light = Make("Bar", {-2, 0, 0}, o);
    Box(light, {1, 1, 1});  // volume 1 at x = -2
    // A mean weighted by volume: (8 * 2 + 1 * -2) / 9 = 14 / 9, about 1.56. It is read without a
    // step in between, so adding a collider has to count at once.
    EXPECT_NEAR(body->CenterOfMass().x, (8 * 2.0f - 2.0f) / 9.0f, 1e-3f);
    body->SetCenterOfMass({0, -0.5f, 0});
    EXPECT_EQ(body->CenterOfMass(), (Vector3{0, -0.5f, 0}));
    EXPECT_NEAR(body->WorldCenterOfMass().y, -0.5f, 1e-5f);
    // The object's pose is unchanged by where its centre of mass lies.
    Step(5);
    EXPECT_NEAR(o->GetTransform().Position().y, 0.0f, 1e-5f);
    // Drops the centre set by hand and goes back to the one worked out from the colliders.
    body->ResetCenterOfMass();
    EXPECT_NEAR(body->CenterOfMass().x, 14.0f / 9.0f, 1e-3f);
}

TEST_F(RigidbodyTest, FrozenRotationIgnoresTorqueButScriptMayStillTurnIt) {
    SceneObject* o = Make("Farmer");
    Ball(o, 0.5f);
    Rigidbody* body = Body(o, 70.0f, false);
    body->SetFreezeRotation(true);
    body->AddTorque({0, 500, 0}, ForceMode::Impulse);
    Step(10);
    // An exact identity rotation, so the frozen body has not turned at all under the torque.
    EXPECT_EQ(o->GetTransform().Rotation(), Quaternion{});
    o->GetTransform().Rotate({0, 90, 0});
    Step(2);
    EXPECT_NEAR(o->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ASolidColliderAddedBelowABodyJoinsItAndLeavesWhenTheBodyGoes) {
    Ground();
    SceneObject* o = Make("Cart", {0, 3, 0});
    Rigidbody* body = Body(o, 5.0f);
    SceneObject* child = Make("Panel", {0, 0, 0}, o);
    // The box sits on a child without a body of its own and so attaches to the one on its parent.
    engine::Collider* box = Box(child, {1, 1, 1});
    EXPECT_EQ(box->AttachedRigidbody(), body);
    Step(150);
    EXPECT_NEAR(o->GetTransform().Position().y, 0.5f, 0.02f);
    // Destroys the component alone. The object and its child stay, and after the next step the box
    // is a static collider.
    world.Destroy(*body);
    Step(1);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(box->IsInWorld());  // static now, where it rested
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    // The box rests with its top at y = 1, so the ray meets it before the ground.
    EXPECT_EQ(hit.collider, box);
}

}  // namespace
