#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Event.h"
#include "engine/input/TouchPad.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// The farmer's walking. Every frame it reads the movement axes ("Vertical" and
// "Horizontal": the on-screen joystick, the keys and the gamepad) and the touch pad, and
// turns the body; every physics step it checks the ground with a short ray below the body
// and, when grounded, walks it (backwards at half speed, and at half again while
// `walking`) or makes it jump. In the air it only falls.
class ThirdPersonController : public engine::Component {
    CROPLINE_COMPONENT(ThirdPersonController, engine::Component)
public:
    engine::ComponentRef<engine::Rigidbody> target;  // none: the body on this object
    float speed = 0.0f;
    float walkSpeedDownscale = 2.0f;
    float turnSpeed = 2.0f;
    float mouseTurnSpeed = 0.3f;
    float jumpSpeed = 1.0f;
    std::int32_t groundLayers = -1;  // layer mask: all layers
    float groundedCheckOffset = 0.7f;
    engine::ComponentRef<engine::VirtualJoystick> JoyStick;
    engine::ComponentRef<engine::TouchPad> TouchPad;  // none: the one on "Touchpad"
    bool requireLock = true;
    bool controlLock = false;
    engine::Event<> onJump;

    // --- Run-time ---
    float VerticalMovement = 0.0f;
    float HorizontalMovement = 0.0f;
    float VerticalTouchPadMovement = 0.0f;    // the touch pad's horizontal axis
    float HorizontalTouchPadMovement = 0.0f;  // the touch pad's vertical axis
    bool grounded = false;
    bool walking = false;
    bool isJumping = false;

    static constexpr float InputThreshold = 0.01f;
    static constexpr float GroundDrag = 5.0f;
    static constexpr float DirectionalJumpFactor = 0.7f;
    static constexpr float GroundedDistance = 0.5f;

    // The speed the body is pushed with this step for a given forward input.
    float StepSpeed(float vertical) const;

    static void Bind(engine::TypeBuilder<ThirdPersonController>& t);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool SecondaryTurning() const;
};

}  // namespace game
