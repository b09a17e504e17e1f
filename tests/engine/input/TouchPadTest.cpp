#include "engine/input/TouchPad.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

using engine::Input;

namespace {

// A 1000×500 screen; the pad takes fingers landing on its right part.
class TouchPadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        Input::Reset();
        engine::Screen::Set(1000, 500);
        world.AddSystem(input);
        pad = world.ActiveScene().CreateObject("Pad")->AddComponent<engine::TouchPad>();
        pad->sensitivity = 5;
        pad->horizontalAxis = "Look";
        world.Frame(0.016f);
    }
    void TearDown() override {
        world.RemoveSystem(input);
        Input::Reset();
        engine::Screen::Set(1280, 720);
    }
    void Frame() { world.Frame(0.016f); }

    engine::World world;
    engine::InputSystem input;
    engine::TouchPad* pad = nullptr;
};

TEST_F(TouchPadTest, GivesThisFramesDragAndNothingWhileStill) {
    Input::InjectPointerDown(1, 700, 200);
    Frame();
    Input::InjectPointerMove(1, 750, 180);
    Frame();
    EXPECT_NEAR(pad->Horizontal(), 50.0f * 5 / 500, 1e-5f);
    EXPECT_NEAR(pad->Vertical(), 20.0f * 5 / 500, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Look"), pad->Horizontal(), 1e-6f);
    Frame();
    EXPECT_FLOAT_EQ(pad->Horizontal(), 0);
    Input::InjectPointerUp(1, 750, 180);
    Frame();
    EXPECT_FALSE(pad->IsTouching());
}

TEST_F(TouchPadTest, IgnoresFingersOutsideItOrTakenByTheUi) {
    Input::InjectPointerDown(1, 100, 200);
    Frame();
    EXPECT_FALSE(pad->IsTouching());
    Input::SetPointerOverUI(true);
    Input::InjectPointerDown(2, 700, 200);
    Frame();
    EXPECT_FALSE(pad->IsTouching());
}

}  // namespace
