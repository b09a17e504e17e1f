/*
 * Checks the pose a chase camera takes up frame by frame behind a plain scene object that the
 * tests move by hand, with no vehicle or physics involved. The fixture puts both objects in one
 * world and sets round distances, so expected positions can be worked out on paper. Apart from the
 * last test, each sets a target, advances the world in frames of 1/60 s and then reads the
 * camera's transform.
 */
#include "engine/vehicles/ChaseCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"

using engine::ChaseCamera;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {

class ChaseCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        target = world.ActiveScene().CreateObject("Tractor");
        SceneObject* cam = world.ActiveScene().CreateObject("MainCamera");
        camera = cam->AddComponent<ChaseCamera>();
        // The expected values below derive from these: 10 behind the target, 4 above it, aimed at
        // a point 1 above its origin.
        camera->distance = 10;
        camera->height = 4;
        camera->lookHeight = 1;
    }
    engine::World world;
    SceneObject* target = nullptr;
    ChaseCamera* camera = nullptr;
};

TEST_F(ChaseCameraTest, SnapsBehindAndAboveItsTargetLookingAtIt) {
    target->GetTransform().SetPosition({5, 0, 5});
    target->GetTransform().SetRotation(Quaternion::Euler({0, 90, 0}));  // facing +X
    camera->SetTarget(target);
    world.Frame(1.0f / 60);
    Vector3 at = camera->Owner().GetTransform().Position();
    // Behind a target facing +X means a lower x: 5 - 10 = -5, with y = 0 + 4. One frame must get
    // there, so the first placement is not eased.
    EXPECT_NEAR(at.x, -5.0f, 1e-4f);
    EXPECT_NEAR(at.y, 4.0f, 1e-4f);
    EXPECT_NEAR(at.z, 5.0f, 1e-4f);
    Vector3 look = camera->Owner().GetTransform().Forward();
    Vector3 want = (Vector3{5, 1, 5} - at).Normalized();
    EXPECT_NEAR(Vector3::Dot(look, want), 1.0f, 1e-5f);
    EXPECT_EQ(camera->Position(), at);  // the pose it holds is the one it wrote
}

TEST_F(ChaseCameraTest, SwingsRoundBehindATurningTargetGradually) {
    camera->SetTarget(target);
    world.Frame(1.0f / 60);
    target->GetTransform().SetRotation(Quaternion::Euler({0, 90, 0}));
    world.Frame(1.0f / 60);
    Vector3 after = camera->Owner().GetTransform().Position();
    EXPECT_LT(after.x, -0.05f);  // started to swing
    EXPECT_GT(after.x, -2.0f);   // but not all the way in one frame
    // Five seconds of frames let the swing die out; 10 behind a target at the origin facing +X is
    // x = -10, z = 0.
    for (int i = 0; i < 300; ++i) {
        world.Frame(1.0f / 60);
    }
    Vector3 settled = camera->Owner().GetTransform().Position();
    EXPECT_NEAR(settled.x, -10.0f, 0.05f);
    EXPECT_NEAR(settled.z, 0.0f, 0.05f);
}

// Backing up, the view rises and looks behind the target (at the hitch); driving on again
// it eases back to the normal view.
TEST_F(ChaseCameraTest, BackingUpTheViewRisesAndLooksBehindTheTarget) {
    camera->reverseHeight = 3;
    camera->reverseLookBack = 4;
    camera->SetTarget(target);
    world.Frame(1.0f / 60);
    auto drive = [&](float metresPerSecond, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Moves along world Z, which is forward for this unrotated target. At -1.2 m/s each
            // frame shifts it 0.02 m back, 2.4 m over 120 frames.
            target->GetTransform().SetPosition(target->GetTransform().Position() +
                                               Vector3{0, 0, metresPerSecond / 60});
            world.Frame(1.0f / 60);
        }
    };
    drive(-1.2f, 120);
    EXPECT_FLOAT_EQ(camera->ReverseBlend(), 1.0f);
    const Vector3 at = camera->Owner().GetTransform().Position();
    const Vector3 t = target->GetTransform().Position();
    // The normal height of 4 plus the full reverseHeight of 3.
    EXPECT_NEAR(at.y, 7.0f, 0.05f);
    // It looks at the ground behind the target, not at the target itself.
    const Vector3 want = (t + Vector3{0, 1, -4} - at).Normalized();
    EXPECT_NEAR(Vector3::Dot(camera->Owner().GetTransform().Forward(), want), 1.0f, 1e-3f);
    drive(0.1f, 30);  // creeping: the view holds
    EXPECT_FLOAT_EQ(camera->ReverseBlend(), 1.0f);
    drive(3.0f, 90);
    EXPECT_FLOAT_EQ(camera->ReverseBlend(), 0.0f);
    EXPECT_NEAR(camera->Owner().GetTransform().Position().y, 4.0f, 0.05f);
}

TEST_F(ChaseCameraTest, WithoutATargetItStaysPut) {
    // With no target set, the frame must leave this hand-placed position exactly as it is.
    camera->Owner().GetTransform().SetPosition({1, 2, 3});
    world.Frame(1.0f / 60);
    EXPECT_EQ(camera->Owner().GetTransform().Position(), (Vector3{1, 2, 3}));
}

}  // namespace
