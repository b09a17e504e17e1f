#include "engine/input/VirtualJoystick.h"

#include "ScreenControlFixture.h"

using engine::Input;

namespace {

// A 1000×500 screen; the stick takes fingers landing on its left part.
class VirtualJoystickTest : public inputtest::ScreenControlFixture {
protected:
    void SetUp() override {
        ScreenControlFixture::SetUp();
        stick = MakeControl<engine::VirtualJoystick>("Stick");
        stick->radius = 0.1f;  // 50 pixels
        stick->deadZone = 0.1f;
        Frame();
    }

    engine::VirtualJoystick* stick = nullptr;
};

TEST_F(VirtualJoystickTest, TheStickFollowsTheFingerFromWhereItLanded) {
    Input::InjectPointerDown(1, 200, 400);
    Frame();
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0);
    // Right by a full radius, then beyond it: the value stops at 1.
    Input::InjectPointerMove(1, 250, 400);
    Frame();
    EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-4f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 1.0f, 1e-4f);
    Input::InjectPointerMove(1, 400, 400);
    Frame();
    EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-4f);
    EXPECT_NEAR(stick->Knob().x, 250.0f, 1e-3f);
    // Up the screen is forward; a small push stays inside the dead zone.
    Input::InjectPointerMove(1, 200, 350);
    Frame();
    EXPECT_NEAR(stick->Vertical(), 1.0f, 1e-4f);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 1.0f, 1e-4f);
    Input::InjectPointerMove(1, 203, 400);
    Frame();
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0);
    // Half-way out: past the dead zone the value grows from 0 again.
    Input::InjectPointerMove(1, 200, 425);
    Frame();
    EXPECT_NEAR(stick->Vertical(), -(0.5f - 0.1f) / 0.9f, 1e-4f);
    Input::InjectPointerUp(1, 200, 425);
    Frame();
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(VirtualJoystickTest, AFingerOutsideTheAreaOrOverTheUiLeavesTheStickAlone) {
    Input::InjectPointerDown(1, 800, 400);  // right half
    Frame();
    EXPECT_FALSE(stick->IsHeld());
    stick->ignorePointerOverUI = true;
    Input::SetPointerOverUI(true);
    Input::InjectPointerDown(2, 100, 400);
    Frame();
    EXPECT_FALSE(stick->IsHeld());
}

TEST_F(VirtualJoystickTest, HidingTheStickLetsItsAxesGo) {
    Input::InjectPointerDown(1, 200, 400);
    Frame();
    Input::InjectPointerMove(1, 250, 400);
    Frame();
    ASSERT_GT(Input::GetAxis("Horizontal"), 0.9f);
    stick->Owner().SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
}

}  // namespace
