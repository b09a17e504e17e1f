/*
 * Drives the farmer of the small test farm through virtual input and checks his speed, turning,
 * jumping and ground contact. The fixture loads the farm, fetches the farmer's controller and
 * rigidbody, and lets him settle before the test body runs. A test then sets an axis or button,
 * runs game time and reads the result from the body, the transform or the controller. Input stays
 * set until it is put back, so the tests release what they press.
 */
#include "game/gameplay/ThirdPersonController.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/gameplay/TestFarmFixture.h"

namespace game {
namespace {

using gameplaytest::TestFarmFixture;

class ThirdPersonControllerTest : public TestFarmFixture {
protected:
    void SetUp() override {
        TestFarmFixture::SetUp();
        // The scene has to be loaded and started before the farmer can be looked up; the three
        // pointers below belong to that scene.
        Start(1);
        farmer = At("/Farmer");
        walker = farmer->GetComponent<ThirdPersonController>();
        body = farmer->GetComponent<engine::Rigidbody>();
        Frames(30);  // settles on the ground
    }
    float HorizontalSpeed() const {
        // The vertical part is left out, so falling or jumping does not count as walking speed.
        engine::Vector3 v = body->Velocity();
        return std::sqrt(v.x * v.x + v.z * v.z);
    }
    // Walks with the stick at `vertical` for a second, then reads the speed.
    float WalkSpeed(float vertical) {
        engine::Input::SetVirtualAxis("Vertical", vertical);
        RunGameSeconds(1.0);
        const float s = HorizontalSpeed();
        engine::Input::SetVirtualAxis("Vertical", 0.0f);
        // Half a second with the stick released lets the farmer come to rest, so the next run does
        // not begin with leftover speed.
        RunGameSeconds(0.5);
        return s;
    }

    engine::SceneObject* farmer = nullptr;
    ThirdPersonController* walker = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(ThirdPersonControllerTest, StandsGroundedWithItsRotationFrozen) {
    EXPECT_TRUE(walker->grounded);
    EXPECT_TRUE(body->FreezeRotation());
    EXPECT_FLOAT_EQ(body->Drag(), 5.0f);
    EXPECT_LT(HorizontalSpeed(), 1e-3f);
}

TEST_F(ThirdPersonControllerTest, BackwardsIsHalfSpeedAndAQuarterWhileWalking) {
    // Without weight the ground's friction takes nothing off: the speeds are the
    // controller's own.
    struct Weightless {
        // The initialiser runs before the constructor's body, so the old gravity is saved before
        // it is zeroed. The destructor puts it back even when a failed ASSERT leaves the test
        // early.
        engine::Vector3 kept = engine::Physics::Gravity();
        Weightless() { engine::Physics::SetGravity({0, 0, 0}); }
        ~Weightless() { engine::Physics::SetGravity(kept); }
    } weightless;
    const float forward = WalkSpeed(1.0f);
    const float backward = WalkSpeed(-1.0f);
    // Guards the divisions below: with a forward speed near zero the ratios would mean nothing.
    ASSERT_GT(forward, 1.0f);
    EXPECT_NEAR(backward / forward, 0.5f, 0.02f);
    walker->walking = true;
    const float slowBackward = WalkSpeed(-1.0f);
    // Going backwards halves the speed and walking halves it again: 0.5 × 0.5 = 0.25 of forward.
    EXPECT_NEAR(slowBackward / forward, 0.25f, 0.02f);
    EXPECT_TRUE(walker->grounded);
}

TEST_F(ThirdPersonControllerTest, LettingGoStopsAtOnceOnTheGround) {
    engine::Input::SetVirtualAxis("Vertical", 1.0f);
    RunGameSeconds(0.5);
    engine::Input::SetVirtualAxis("Vertical", 0.0f);
    Frames(3);
    EXPECT_LT(HorizontalSpeed(), 1e-3f);
}

TEST_F(ThirdPersonControllerTest, SidewaysInputTurnsTheFarmer) {
    const float yaw = farmer->GetTransform().EulerAngles().y;
    engine::Input::SetVirtualAxis("Horizontal", 1.0f);
    RunGameSeconds(0.5);
    engine::Input::SetVirtualAxis("Horizontal", 0.0f);
    const float turned = farmer->GetTransform().EulerAngles().y - yaw;
    EXPECT_NEAR(turned, 0.5f * walker->turnSpeed, 2.0f);
}

TEST_F(ThirdPersonControllerTest, JumpLiftsTheFarmerOffTheGround) {
    int jumps = 0;
    walker->onJump.AddListener([&] { ++jumps; });
    engine::Input::SetVirtualButton("Jump", true);
    Frames(1);
    engine::Input::SetVirtualButton("Jump", false);
    EXPECT_GE(jumps, 1);
    EXPECT_GT(body->Velocity().y, 1.0f);
    Frames(10);
    EXPECT_FALSE(walker->grounded);
}

TEST_F(ThirdPersonControllerTest, WithoutABodyItSwitchesItselfOff) {
    engine::SceneObject* lone = Make("Lone");
    auto* controller = lone->AddComponent<ThirdPersonController>();
    Frames(1);
    EXPECT_FALSE(controller->Enabled());
    EXPECT_TRUE(Logged("No target assigned. Please correct and restart."));
}

}  // namespace
}  // namespace game
