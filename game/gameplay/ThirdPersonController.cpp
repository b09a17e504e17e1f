/*
 * Moves a rigidbody from player input, split between two callbacks. Update samples the axes into
 * members, notes jump requests and turns the body through its transform; FixedUpdate tests the
 * ground and applies the stored input as velocity changes. They share `grounded`, written by the
 * physics step and read by Update, and `isJumping`, set by Update and cleared when the jump is
 * carried out.
 */
#include "game/gameplay/ThirdPersonController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/GameplayNames.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ThirdPersonController)

void ThirdPersonController::Bind(engine::TypeBuilder<ThirdPersonController>& t) {
    t.Field("target", &ThirdPersonController::target)
        .Field("speed", &ThirdPersonController::speed)
        .Field("walkSpeedDownscale", &ThirdPersonController::walkSpeedDownscale)
        .Field("turnSpeed", &ThirdPersonController::turnSpeed)
        .Field("mouseTurnSpeed", &ThirdPersonController::mouseTurnSpeed)
        .Field("jumpSpeed", &ThirdPersonController::jumpSpeed)
        .Field("groundLayers", &ThirdPersonController::groundLayers)
        .Field("groundedCheckOffset", &ThirdPersonController::groundedCheckOffset)
        .Field("JoyStick", &ThirdPersonController::JoyStick)
        .Field("TouchPad", &ThirdPersonController::TouchPad)
        .Field("requireLock", &ThirdPersonController::requireLock)
        .Field("controlLock", &ThirdPersonController::controlLock)
        .Field("onJump", &ThirdPersonController::onJump)
        .Field("VerticalMovement", &ThirdPersonController::VerticalMovement)
        .Field("HorizontalMovement", &ThirdPersonController::HorizontalMovement)
        .Field("VerticalTouchPadMovement", &ThirdPersonController::VerticalTouchPadMovement)
        .Field("HorizontalTouchPadMovement", &ThirdPersonController::HorizontalTouchPadMovement)
        .Field("grounded", &ThirdPersonController::grounded)
        .Field("walking", &ThirdPersonController::walking)
        .Field("isJumping", &ThirdPersonController::isJumping);
}

void ThirdPersonController::Start() {
    if (!TouchPad) {
        if (engine::SceneObject* pad = engine::SceneObject::Find(GameplayNames::Touchpad)) {
            TouchPad = pad->GetComponent<engine::TouchPad>();
        }
    }
    if (!target) {
        target = Owner().GetComponent<engine::Rigidbody>();
    }
    if (!target) {
        engine::Log::Debug("No target assigned. Please correct and restart.");
        // Without a body there is nothing to drive, so the component switches itself off.
        SetEnabled(false);
        return;
    }
    // Leaves turning to Update, as contacts can no longer spin or tip the body.
    target->SetFreezeRotation(true);
    walking = false;
}

// With the default flags (requireLock set, controlLock clear) this is false even while button 1 is
// held, and turning follows HorizontalMovement.
bool ThirdPersonController::SecondaryTurning() const {
    // A desktop has no locked cursor here, so only the lock flag can allow it.
    return engine::Input::GetMouseButton(1) && (!requireLock || controlLock);
}

void ThirdPersonController::Update() {
    engine::Rigidbody* body = target.Get();
    if (!body) {
        return;
    }
    // The joystick writes the same named axes as the keys and the gamepad; one that writes
    // none is read directly.
    float vertical = engine::Input::GetAxis("Vertical");
    float horizontal = engine::Input::GetAxis("Horizontal");
    if (const engine::VirtualJoystick* stick = JoyStick.Get()) {
        if (stick->verticalAxis.empty()) {
            vertical += stick->Vertical();
        }
        if (stick->horizontalAxis.empty()) {
            horizontal += stick->Horizontal();
        }
    }
    // Sources add up before the clamp: a key at 1 and a stick at 0.8 make 1.8, stored as 1.
    VerticalMovement = std::clamp(vertical, -1.0f, 1.0f);
    HorizontalMovement = std::clamp(horizontal, -1.0f, 1.0f);
    if (const engine::TouchPad* pad = TouchPad.Get()) {
        VerticalTouchPadMovement = pad->Horizontal();
        HorizontalTouchPadMovement = pad->Vertical();
    } else {
        VerticalTouchPadMovement = HorizontalTouchPadMovement = 0.0f;
    }

    // A jump asked for on the ground is carried out by the next physics step.
    if (grounded && engine::Input::GetButtonDown("Jump")) {
        // The press is reported for a single frame, which may contain no physics step, so the flag
        // keeps it until one runs.
        isJumping = true;
    }

    const float dt = engine::Time::DeltaTime();
    // VerticalTouchPadMovement holds the pad's sideways axis, so a sideways swipe turns the body.
    // Both products are scaled by the frame time, making the turn independent of frame rate.
    const float turn = SecondaryTurning() ? VerticalTouchPadMovement * mouseTurnSpeed * dt
                                          : HorizontalMovement * turnSpeed * dt;
    if (turn != 0.0f) {
        body->Owner().GetTransform().Rotate({0.0f, turn, 0.0f});
    }
}

// The two divisions combine: at speed 4 and downscale 2, forward gives 4, walking or backing up 2,
// and both together 1. walkSpeedDownscale must not be 0.
float ThirdPersonController::StepSpeed(float vertical) const {
    float s = speed;
    if (walking) {
        s /= walkSpeedDownscale;
    }
    if (vertical < 0.0f) {
        s /= walkSpeedDownscale;
    }
    return s;
}

void ThirdPersonController::FixedUpdate() {
    engine::Rigidbody* body = target.Get();
    if (!body) {
        return;
    }
    const engine::Transform& t = body->Owner().GetTransform();
    const engine::Vector3 up = t.Up();
    // The ray starts groundedCheckOffset below the position, along the body's own down direction;
    // with the default 0.7 and a length of 0.5 it reaches 1.2 below.
    grounded = engine::Physics::Raycast(t.Position() - up * groundedCheckOffset, -up,
                                        GroundedDistance, groundLayers);
    if (!grounded) {
        // Drag would slow the fall. A pending isJumping is left set and waits for the next
        // grounded step.
        body->SetDrag(0.0f);
        return;
    }
    // Walking adds velocity on every step, and this drag is what keeps the speed from building up
    // without limit.
    body->SetDrag(GroundDrag);

    // A held button is enough to skip walking and reach the jump below, even when Update has set
    // no flag.
    if (!isJumping && !engine::Input::GetButton("Jump")) {
        float sidestep = engine::Input::GetAxis("Sidestep");
        if (engine::Input::GetMouseButton(1) &&
            std::fabs(HorizontalMovement) > std::fabs(sidestep)) {
            // With button 1 held, the horizontal input also moves the body sideways if it is
            // stronger than the sidestep axis.
            sidestep = HorizontalMovement;
        }
        const engine::Vector3 movement = t.Forward() * VerticalMovement + t.Right() * sidestep;
        if (movement.Length() <= InputThreshold) {
            // Input this small stops the body at once instead of letting it slide; the vertical
            // speed is kept so that gravity still acts.
            engine::Vector3 v = body->Velocity();
            body->SetVelocity({0.0f, v.y, 0.0f});
        } else {
            // Normalizing keeps diagonals from being faster, and it also means that input of 0.3
            // pushes as hard as 1. VelocityChange ignores the body's mass.
            body->AddForce(movement.Normalized() * StepSpeed(VerticalMovement),
                           engine::ForceMode::VelocityChange);
        }
        return;
    }

    isJumping = false;
    // The push along the current motion has a fixed size of DirectionalJumpFactor, however fast
    // the body was moving.
    body->AddForce(up * jumpSpeed + body->Velocity().Normalized() * DirectionalJumpFactor,
                   engine::ForceMode::VelocityChange);
    onJump.Invoke();
}

}  // namespace game
