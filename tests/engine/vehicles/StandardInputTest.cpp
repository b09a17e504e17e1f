/*
 * Tests the component that passes player input to a vehicle. Device axes and on-screen values are
 * set on one side, a physics step carries them across, and the result is read from the vehicle's
 * own inputs. Nothing arrives without that step, so each change is followed by one before it is
 * checked.
 */
#include "engine/vehicles/StandardInput.h"

#include "VehicleRig.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsFixture.h"

using engine::Input;
using engine::StandardInput;

namespace {

class StandardInputTest : public physicstest::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // Virtual axes and buttons are global to Input, so they are cleared before and after each
        // test to keep one test's values out of the next.
        Input::Reset();
        vehiclerig::MakeGround(world.ActiveScene());
        rig = vehiclerig::MakeTractor(world.ActiveScene(), "Tractor", {0, 1.05f, 0});
        input = Make("Controls")->AddComponent<StandardInput>();
        input->SetTarget(rig.vehicle);
    }
    void TearDown() override {
        Input::Reset();
        PhysicsFixture::TearDown();
    }
    vehiclerig::Rig rig;
    StandardInput* input = nullptr;
};

TEST_F(StandardInputTest, DeviceAxesAndOnScreenControlsAddUpClamped) {
    struct Case {
        float vertical, horizontal;    // device axes
        float steer, throttle, brake;  // on-screen values
        float wantSteer, wantThrottle, wantBrake;
    };
    // One signed axis feeds two pedals: its positive part is throttle, its negative part brake.
    // The last row adds 1.0 from the stick to 0.8 from the pedal and is held at 1.
    const Case cases[] = {
        {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f},
        {-0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f},  // back on the stick brakes
        {0.0f, 0.6f, 0.7f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f},   // clamped
        {0.0f, -0.2f, -0.3f, 0.4f, 0.0f, -0.5f, 0.4f, 0.0f},
        {-1.0f, 0.0f, 0.0f, 0.0f, 0.8f, 0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Input::SetVirtualAxis("Vertical", c.vertical);
        Input::SetVirtualAxis("Horizontal", c.horizontal);
        input->SetSteerInput(c.steer);
        input->SetThrottleInput(c.throttle);
        input->SetBrakeInput(c.brake);
        Step();
        EXPECT_FLOAT_EQ(rig.vehicle->SteerInput(), c.wantSteer);
        EXPECT_FLOAT_EQ(rig.vehicle->ThrottleInput(), c.wantThrottle);
        EXPECT_FLOAT_EQ(rig.vehicle->BrakeInput(), c.wantBrake);
    }
    // The last case is still in force, with the stick at -1 and the pedal at 0.8; only the stick
    // drops out.
    input->readDevices = false;
    Step();
    EXPECT_FLOAT_EQ(rig.vehicle->BrakeInput(), 0.8f);  // the on-screen pedal alone
}

TEST_F(StandardInputTest, HandbrakeComesFromTheButtonOrTheWidgetAndSpeedFromTheTarget) {
    Input::SetVirtualButton("Jump", true);
    Step();
    EXPECT_EQ(rig.vehicle->HandbrakeInput(), 1.0f);
    Input::SetVirtualButton("Jump", false);
    Step();
    EXPECT_EQ(rig.vehicle->HandbrakeInput(), 0.0f);
    input->SetHandbrakeInput(true);
    Step();
    EXPECT_EQ(rig.vehicle->HandbrakeInput(), 1.0f);
    input->SetHandbrakeInput(false);
    input->SetThrottleInput(1);
    // Long enough under full throttle for the speed to be clearly above zero, so the comparison is
    // not between two zeros.
    Step(100);
    EXPECT_FLOAT_EQ(input->CurrentSpeed(), rig.vehicle->CurrentSpeed());
    EXPECT_GT(input->CurrentSpeed(), 5.0f);
    input->SetTarget(nullptr);
    EXPECT_EQ(input->CurrentSpeed(), 0.0f);
}

}  // namespace
