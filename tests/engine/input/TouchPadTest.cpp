/*
 * Checks that a touch pad turns a finger's drag into axis values for one frame and leaves alone
 * fingers that land outside it or on the UI.
 */
#include "engine/input/TouchPad.h"

#include "ScreenControlFixture.h"

using engine::Input;

namespace {

// A 1000×500 screen; the pad takes fingers landing on its right part.
class TouchPadTest : public inputtest::ScreenControlFixture {
protected:
    void SetUp() override {
        ScreenControlFixture::SetUp();
        pad = MakeControl<engine::TouchPad>("Pad");
        pad->sensitivity = 5;
        pad->horizontalAxis = "Look";
        // Gives the new pad a frame before the first finger lands.
        Frame();
    }

    engine::TouchPad* pad = nullptr;
};

TEST_F(TouchPadTest, GivesThisFramesDragAndNothingWhileStill) {
    Input::InjectPointerDown(1, 700, 200);
    Frame();
    Input::InjectPointerMove(1, 750, 180);
    Frame();
    // 50 pixels times sensitivity 5 over the screen height of 500 is 0.5. The move from y 200 to
    // 180 gives +0.2, as up is positive.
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
