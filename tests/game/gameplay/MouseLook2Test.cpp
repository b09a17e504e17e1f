/*
 * Feeds injected pointer moves through a real InputSystem and reads the rotation MouseLook2 gives
 * the head. Moves are pixel differences between frames, so the tests keep the last pointer
 * position in x_ and y_ and run a frame after each injected event.
 */
#include "game/gameplay/MouseLook2.h"

#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace game {
namespace {

class MouseLook2Test : public gameplaytest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        world.AddSystem(input);
        head = Make("Head");
        body = head->AddComponent<engine::Rigidbody>();
        look = head->AddComponent<MouseLook2>();
        Frames(1);
        // Puts the pointer at the start values of x_ and y_ and lets a frame take it in, so the
        // first Move yields only its own difference.
        engine::Input::InjectPointerMove(0, 400, 300);
        Frames(1);
    }
    void TearDown() override {
        // The input system is a member of this class and is destroyed before the base class's
        // world, so the world must let go of it first.
        world.RemoveSystem(input);
        GameplayFixture::TearDown();
    }
    // Moves the mouse by (dx, dy) pixels in one frame; 10 pixels make a full axis.
    void Move(float dx, float dy) {
        x_ += dx;
        y_ += dy;
        engine::Input::InjectPointerMove(0, x_, y_);
        Frames(1);
    }
    float Yaw() const { return head->GetTransform().EulerAngles().y; }

    engine::InputSystem input;
    engine::SceneObject* head = nullptr;
    engine::Rigidbody* body = nullptr;
    MouseLook2* look = nullptr;
    float x_ = 400, y_ = 300;
};

TEST_F(MouseLook2Test, FreezesTheBodysRotation) {
    EXPECT_TRUE(body->FreezeRotation());
}

TEST_F(MouseLook2Test, TurnsOnlyWhileThePrimaryPointerIsHeld) {
    look->axes = RotationAxes::MouseX;
    Move(6, 0);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
    engine::Input::InjectPointerDown(0, x_, y_);
    Frames(1);
    Move(6, 0);  // "Mouse X" 0.6, times 5
    EXPECT_NEAR(Yaw(), 3.0f, 1e-2f);
    engine::Input::InjectPointerUp(0, x_, y_);
    Frames(1);
    Move(6, 0);
    EXPECT_NEAR(Yaw(), 3.0f, 1e-2f);
}

TEST_F(MouseLook2Test, TiltStopsAtItsLimits) {
    look->axes = RotationAxes::MouseXAndY;
    engine::Input::InjectPointerDown(0, x_, y_);
    Frames(1);
    // 20 frames of 5 degrees ask for 100, well past the limit. Looking up is a negative pitch, so
    // the 60 degree stop reads back as 300. Yaw has no such stop here: 2 pixels give 0.2, times 5
    // is 1 degree a frame, 20 in all.
    for (int i = 0; i < 20; ++i) {
        Move(2, -10);  // up: "Mouse Y" 1, times 5 each frame
    }
    EXPECT_FLOAT_EQ(look->rotationY, look->maximumY);
    EXPECT_NEAR(Yaw(), 20 * 0.2f * 5.0f, 0.05f);
    EXPECT_NEAR(head->GetTransform().LocalEulerAngles().x, 360.0f - 60.0f, 0.05f);
    engine::Input::InjectPointerUp(0, x_, y_);
    Frames(1);
}

}  // namespace
}  // namespace game
