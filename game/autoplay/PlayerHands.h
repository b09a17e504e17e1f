#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "game/autoplay/FarmerWalker.h"
#include "game/autoplay/VehicleDriver.h"

namespace engine {
class StandardInput;
}

namespace game {
class ArrowControl;
}

namespace game::autoplay {

class HumanHand;

// The pilot's hands on the controls a player has: the named input axes (the joystick and
// pedals feed the same ones), the on-screen steering buttons when the vehicle kit reads
// no steering axis, and on-screen buttons pressed as a tap presses them.
class PlayerHands {
public:
    // The farmer's stick.
    void Walk(const WalkCommand& c);
    // The driving controls for the vehicle `input` drives.
    void Drive(const DriveCommand& c, engine::StandardInput& input);
    // Lets go of every axis, button and steering button.
    void ReleaseAll();
    // Forgets the steering buttons of the last scene.
    void Forget();
    // Human mode: the driving controls go through a person's timing (null: exact hands).
    void SetHuman(HumanHand* human) { human_ = human; }
    HumanHand* Human() const { return human_; }
    // The length of the frame about to be played, for the human timing.
    void BeginFrame(float dt) { dt_ = dt; }

    // Taps a button: only when it is shown and can be pressed, as a finger would. True
    // when it was pressed.
    static bool Press(const engine::ObjectHandle& button);
    // Whether Press would press it now.
    static bool Pressable(const engine::ObjectHandle& button);
    // The first shown button named `name` among `root`'s descendants; pressed when found.
    static bool PressChild(const engine::ObjectHandle& root, const std::string& name);

private:
    void DriveExactly(const DriveCommand& c, engine::StandardInput& input);
    void Steer(float target, float current);
    void Hold(ArrowControl* arrow, bool want, bool& held);
    void FindArrows();

    std::string throttleAxis_;
    std::string steerAxis_;
    std::string handbrakeButton_;
    engine::ObjectHandle left_, right_;
    bool arrowsFound_ = false;
    bool leftHeld_ = false, rightHeld_ = false;
    HumanHand* human_ = nullptr;
    float dt_ = 0.0f;
};

}  // namespace game::autoplay
