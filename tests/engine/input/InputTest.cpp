/*
 * Feeds keys, pointers, scrolling and gamepad input into the static Input state and checks what
 * the axes, buttons and pointers then report. Injected events are queued, so a test injects, calls
 * Frame() and then reads; a virtual button and the pointer-over-UI flag can be read at once.
 * Presses and releases are reported for one frame, while held state lasts until the release. Input
 * and its bindings are global, which is why the fixture resets them around the tests.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/input/InputBindings.h"

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // The tests count on the default bindings, such as Space for both "Jump" and "Brake".
        engine::InputBindings::RestoreDefaults();
    }
    void TearDown() override { Input::Reset(); }
    // One frame: what was queued takes effect, then the frame closes.
    static void Frame() {
        // EndFrame comes first, so the frame that BeginFrame opens is still open when the test
        // reads it. The other way round, the presses of this frame would be over before anyone saw
        // them.
        Input::EndFrame();
        Input::BeginFrame();
    }
};

TEST_F(InputTest, KeysDriveTheNamedAxes) {
    struct Case {
        std::vector<KeyCode> keys;
        const char* axis;
        float value;
    };
    // Opposite keys cancel (A and D give -1 + 1 = 0), and two keys for the same direction count
    // once: W with the up arrow gives 1, not 2.
    const Case cases[] = {
        {{KeyCode::W}, "Vertical", 1},
        {{KeyCode::UpArrow}, "Vertical", 1},
        {{KeyCode::S}, "Vertical", -1},
        {{KeyCode::A}, "Horizontal", -1},
        {{KeyCode::RightArrow}, "Horizontal", 1},
        {{KeyCode::A, KeyCode::D}, "Horizontal", 0},
        {{KeyCode::W, KeyCode::UpArrow}, "Vertical", 1},
        {{KeyCode::Z}, "Sidestep", -1},
        {{KeyCode::C}, "Sidestep", 1},
    };
    for (const Case& c : cases) {
        // Starts each case from nothing held, so a case that fails does not spoil the next.
        Input::Reset();
        for (KeyCode k : c.keys) {
            Input::InjectKey(k, true);
        }
        Frame();
        EXPECT_FLOAT_EQ(Input::GetAxis(c.axis), c.value)
            << c.axis << " with " << engine::KeyCodeName(c.keys[0]);
        for (KeyCode k : c.keys) {
            Input::InjectKey(k, false);
        }
        // One frame after the release the axis must be exactly 0, with no gradual return.
        Frame();
        EXPECT_FLOAT_EQ(Input::GetAxis(c.axis), 0) << c.axis;
    }
}

TEST_F(InputTest, ButtonsAndKeysReportDownHeldAndUpOncePerFrame) {
    Input::InjectKey(KeyCode::Space, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Brake"));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Jump"));
    Input::InjectKey(KeyCode::Space, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Input::GetButton("Jump"));
    Frame();
    EXPECT_FALSE(Input::GetButtonUp("Jump"));
}

TEST_F(InputTest, ATapShorterThanAFrameStillCounts) {
    Input::InjectKey(KeyCode::E, true);
    // Press and release wait in the same queue and are applied in one frame. Down and up are then
    // both true while the key does not count as held.
    Input::InjectKey(KeyCode::E, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
    EXPECT_FALSE(Input::GetKey(KeyCode::E));
    EXPECT_TRUE(Input::GetButtonDown("Interact"));
    Frame();
    // The named button lags behind its key here: it goes down in the frame of the tap and comes up
    // in the next.
    EXPECT_TRUE(Input::GetButtonUp("Interact"));
}

TEST_F(InputTest, VirtualValuesAddToDevicesAndAxesClamp) {
    Input::SetVirtualAxis("Horizontal", 0.5f);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    Input::InjectKey(KeyCode::D, true);
    Frame();
    // 0.5 from the virtual axis plus 1 from the key is 1.5, cut to 1. With A in place of D it is
    // 0.5 - 1 = -0.5. The virtual value is set once and holds over the frames between.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    Input::InjectKey(KeyCode::D, false);
    Input::InjectKey(KeyCode::A, true);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f);
    Input::SetVirtualButton("Jump", true);
    // Read without a frame in between: virtual buttons do not go through the event queue.
    EXPECT_TRUE(Input::GetButton("Jump"));
}

TEST_F(InputTest, TouchesArePointersAndTheFirstActsAsTheMouse) {
    Input::InjectPointerDown(1, 100, 200);
    Input::InjectPointerDown(2, 500, 300);
    Frame();
    ASSERT_EQ(Input::PointerCount(), 2);  // no mouse has been seen
    EXPECT_EQ(Input::TouchCount(), 2);
    engine::PointerState a = Input::Pointer(0);
    EXPECT_EQ(a.id, 1);
    EXPECT_TRUE(a.down && a.pressedThisFrame && a.isTouch);
    EXPECT_FLOAT_EQ(a.x, 100);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), engine::Vector2(100, 200));

    // Dragging the first finger turns the camera axes; the second moves on its own.
    Input::InjectPointerMove(1, 130, 180);
    Input::InjectPointerMove(2, 510, 300);
    Frame();
    a = Input::Pointer(0);
    EXPECT_FALSE(a.pressedThisFrame);
    EXPECT_FLOAT_EQ(a.deltaX, 30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 30 * engine::InputBindings::kMouseAxisPerPixel);
    // The finger went from y 200 to 180. Pointer y grows down the screen while the axis grows
    // upwards, so -20 pixels read as +20.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 20 * engine::InputBindings::kMouseAxisPerPixel);
    EXPECT_TRUE(Input::GetMouseButton(0));

    // Lifting: released this frame, gone the next; the mouse button goes up with it.
    Input::InjectPointerUp(1, 130, 180);
    Frame();
    // A lifted finger stays in the list for the frame of its release, so that the release can be
    // seen, and leaves it in the next.
    ASSERT_EQ(Input::PointerCount(), 2);
    EXPECT_TRUE(Input::Pointer(0).releasedThisFrame);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    ASSERT_EQ(Input::PointerCount(), 1);
    EXPECT_EQ(Input::Pointer(0).id, 2);
    EXPECT_FALSE(Input::GetMouseButton(0));  // the second finger does not take over
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
}

TEST_F(InputTest, MouseMotionButtonsAndWheel) {
    // This first move makes the mouse known and gives the next one a position to be measured from.
    Input::InjectPointerMove(0, 10, 10);
    Frame();
    ASSERT_EQ(Input::PointerCount(), 1);
    Input::InjectPointerMove(0, 25, 4);
    Input::InjectPointerDown(0, 25, 4, 1);
    Input::InjectScroll(2);
    Frame();
    // 25 - 10 = 15 pixels give 1.5, and the move up from 10 to 4 gives 0.6, at 0.1 per pixel. Two
    // scroll steps give 0.2 on the wheel axis, while ScrollDelta keeps the raw 2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.6f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_EQ(Input::ScrollDelta(), engine::Vector2(0, 2));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetButton("Fire2"));
    EXPECT_FALSE(Input::Pointer(0).down);  // the pointer's own "down" is the primary button
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
}

TEST_F(InputTest, TheBackKeyIsPressedForOneFrame) {
    for (KeyCode k : {KeyCode::Escape, KeyCode::AndroidBack}) {
        Input::InjectKey(k, true);
        Frame();
        EXPECT_TRUE(Input::BackPressed()) << engine::KeyCodeName(k);
        Frame();
        EXPECT_FALSE(Input::BackPressed()) << "held, not pressed again";
        Input::InjectKey(k, false);
        Frame();
    }
    Input::InjectBack();
    Frame();
    EXPECT_TRUE(Input::BackPressed());
    Input::InjectGamepadButton(GamepadButton::Back, true);
    Frame();
    EXPECT_TRUE(Input::BackPressed());
}

TEST_F(InputTest, GamepadSticksHaveADeadZoneAndTheDpadSteers) {
    Input::InjectGamepadAxis(GamepadAxis::LeftX, 0.1f);
    Frame();
    // 0.1 lies inside the dead zone and reads as 0. Past the zone the value is passed on unscaled,
    // so -0.8 below stays -0.8.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
    Input::InjectGamepadAxis(GamepadAxis::LeftX, -0.8f);
    Input::InjectGamepadButton(GamepadButton::DpadUp, true);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.8f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
    Input::InjectGamepadButton(GamepadButton::South, true);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
}

TEST_F(InputTest, LosingFocusLetsEverythingGo) {
    Input::InjectKey(KeyCode::W, true);
    Input::InjectPointerDown(1, 5, 5);
    Frame();
    ASSERT_TRUE(Input::GetKey(KeyCode::W));
    engine::InputEvent release;
    release.type = engine::InputEvent::Type::ReleaseAll;
    Input::QueueEvent(release);
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The pointer needs a second frame to go: the first one reports its release.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, PointerOverUiIsWhatTheUiLastSaid) {
    EXPECT_FALSE(Input::IsPointerOverUI());
    Input::SetPointerOverUI(true);
    Frame();
    EXPECT_TRUE(Input::IsPointerOverUI());
    Input::SetPointerOverUI(false);
    // Takes effect without a frame, while the earlier true was carried over one.
    EXPECT_FALSE(Input::IsPointerOverUI());
}

TEST_F(InputTest, EndFrameTwiceIsHarmless) {
    Input::InjectKey(KeyCode::Space, true);
    Frame();
    // Frame() has left a frame open, so these are one closing call and one too many. Held keys
    // must outlast both, and the press must not be reported again.
    Input::EndFrame();
    Input::EndFrame();
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
}

}  // namespace
