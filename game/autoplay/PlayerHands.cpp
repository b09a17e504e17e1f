/*
 * Turns walk and drive commands into player inputs: virtual axes and buttons, values set straight
 * on the vehicle's input, or presses of the steering arrows. Drive may pass a command through the
 * human timing first; DriveExactly then picks a route for each control and remembers the axis and
 * button names so that ReleaseAll can let go of them. Without a steering axis, Steer finds the
 * arrows and works them through Hold. The held flags last between frames, so ReleaseAll belongs
 * before Forget while an arrow is down.
 */
#include "game/autoplay/PlayerHands.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/vehicles/StandardInput.h"
#include "game/autoplay/HumanHand.h"
#include "game/gameplay/ArrowControl.h"

namespace game::autoplay {

void PlayerHands::Walk(const WalkCommand& c) {
    engine::Input::SetVirtualAxis("Vertical", c.vertical);
    engine::Input::SetVirtualAxis("Horizontal", c.horizontal);
}

// The human timing uses the dt_ stored by BeginFrame, so BeginFrame has to run before this in each
// frame.
void PlayerHands::Drive(const DriveCommand& c, engine::StandardInput& input) {
    DriveExactly(human_ ? human_->Drive(c, dt_) : c, input);
}

void PlayerHands::DriveExactly(const DriveCommand& c, engine::StandardInput& input) {
    throttleAxis_ = input.throttleAxis;
    handbrakeButton_ = input.handbrakeButton;
    if (!input.readDevices || throttleAxis_.empty()) {
        // No device axis: the pedals' own way in.
        input.SetThrottleInput(std::max(c.drive, 0.0f));
        // Both pedals are set every time, so the one not in use goes back to zero: drive -0.6
        // gives throttle 0 and brake 0.6.
        input.SetBrakeInput(std::max(-c.drive, 0.0f));
    } else {
        engine::Input::SetVirtualAxis(throttleAxis_, c.drive);
    }
    if (!handbrakeButton_.empty() && input.readDevices) {
        engine::Input::SetVirtualButton(handbrakeButton_, c.handbrake);
    } else {
        input.SetHandbrakeInput(c.handbrake);
    }
    if (input.readDevices && !input.steerAxis.empty()) {
        steerAxis_ = input.steerAxis;
        engine::Input::SetVirtualAxis(steerAxis_, c.steer);
    } else {
        Steer(c.steer, input.steerInput);
    }
}

void PlayerHands::FindArrows() {
    // The flag alone is not enough: a handle that no longer resolves, as after its object is gone,
    // starts a new search.
    if (arrowsFound_ && left_.Get() && right_.Get()) {
        return;
    }
    arrowsFound_ = true;
    left_ = right_ = {};
    for (ArrowControl* a : engine::World::Current().FindObjectsOfType<ArrowControl>()) {
        // The sign of DestinValue tells the side, the first arrow found on each side wins, and one
        // with value zero is ignored.
        if (a->DestinValue < 0.0f && !left_.Get()) {
            left_ = a->Owner().Handle();
        } else if (a->DestinValue > 0.0f && !right_.Get()) {
            right_ = a->Owner().Handle();
        }
    }
}

// Sends a press or release only when the wanted state changes, so an arrow held over many frames
// gets one ButtonPressed. With no arrow the flag is cleared, and one found later starts as not
// pressed.
void PlayerHands::Hold(ArrowControl* arrow, bool want, bool& held) {
    if (!arrow) {
        held = false;
        return;
    }
    if (want && !held) {
        arrow->ButtonPressed();
        held = true;
    } else if (!want && held) {
        arrow->ButtonReleased();
        held = false;
    }
}

void PlayerHands::Steer(float target, float current) {
    // A steering button ramps the wheel towards its side while held; released, the wheel
    // returns to the middle and the other button follows its value. So a wanted angle is
    // held by pressing and letting go as the value passes it, and the side is changed only
    // through the middle (pressing the other button at once would start from its own,
    // older value).
    FindArrows();
    auto* left = left_.Get() ? left_.Get()->GetComponent<ArrowControl>() : nullptr;
    auto* right = right_.Get() ? right_.Get()->GetComponent<ArrowControl>() : nullptr;
    constexpr float Band = 0.04f;
    constexpr float Middle = 0.05f;
    bool wantLeft = false, wantRight = false;
    // With target 0.5 and current 0.3 the right arrow is held until the wheel reaches 0.46. At
    // current -0.4 neither is held until the wheel has come back past -0.05. The second condition
    // keeps the arrow down near full lock, where the band alone would let go and the wheel would
    // fall back.
    if (target > current + Band || (target > 0.95f && current > 0.9f)) {
        wantRight = current > -Middle;  // left of the middle: letting go moves it right
    } else if (target < current - Band || (target < -0.95f && current < -0.9f)) {
        wantLeft = current < Middle;
    }
    Hold(left, wantLeft, leftHeld_);
    Hold(right, wantRight, rightHeld_);
}

void PlayerHands::ReleaseAll() {
    engine::Input::SetVirtualAxis("Vertical", 0.0f);
    engine::Input::SetVirtualAxis("Horizontal", 0.0f);
    if (!throttleAxis_.empty()) {
        engine::Input::SetVirtualAxis(throttleAxis_, 0.0f);
    }
    if (!steerAxis_.empty()) {
        engine::Input::SetVirtualAxis(steerAxis_, 0.0f);
    }
    if (!handbrakeButton_.empty()) {
        engine::Input::SetVirtualButton(handbrakeButton_, false);
    }
    // Uses just the arrows already found, since Hold can have pressed no others; if one is gone,
    // its flag is still cleared.
    auto* left = left_.Get() ? left_.Get()->GetComponent<ArrowControl>() : nullptr;
    auto* right = right_.Get() ? right_.Get()->GetComponent<ArrowControl>() : nullptr;
    Hold(left, false, leftHeld_);
    Hold(right, false, rightHeld_);
}

// Drops the handles and flags without sending ButtonReleased. The axis names stay, so ReleaseAll
// can still zero them afterwards.
void PlayerHands::Forget() {
    left_ = right_ = {};
    arrowsFound_ = false;
    leftHeld_ = rightHeld_ = false;
}

bool PlayerHands::Pressable(const engine::ObjectHandle& button) {
    engine::SceneObject* o = button.Get();
    if (!o || !o->ActiveInHierarchy()) {
        return false;
    }
    auto* b = o->GetComponent<engine::Button>();
    return b && b->IsActiveAndEnabled() && b->IsInteractable();
}

bool PlayerHands::Press(const engine::ObjectHandle& button) {
    if (!Pressable(button)) {
        return false;
    }
    button.Get()->GetComponent<engine::Button>()->Press();
    return true;
}

namespace {
// Searches depth first and skips a hidden child with its whole subtree. An object with the right
// name but no Button does not end the search; its own children are still looked at.
engine::SceneObject* FindShownNamed(engine::SceneObject& o, const std::string& name) {
    for (const auto& child : o.Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        if (child->Name() == name && child->GetComponent<engine::Button>()) {
            return child.get();
        }
        if (engine::SceneObject* found = FindShownNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

bool PlayerHands::PressChild(const engine::ObjectHandle& root, const std::string& name) {
    engine::SceneObject* r = root.Get();
    // FindShownNamed checks only each child's own active flag, so the root must be active in the
    // hierarchy for a match to be really shown.
    if (!r || !r->ActiveInHierarchy()) {
        return false;
    }
    engine::SceneObject* b = FindShownNamed(*r, name);
    return b && Press(b->Handle());
}

}  // namespace game::autoplay
