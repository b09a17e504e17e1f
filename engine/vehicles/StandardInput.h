#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/vehicles/VehicleController.h"

namespace engine {

// The driver's controls, fed to the target vehicle every physics step: steer (−1..1),
// throttle, brake and handbrake. On-screen pedals, steering buttons and scripts write the
// *Input values; keyboard and gamepad come through the named axes (the "Vertical" axis:
// forward is throttle, back is brake). Both add up, clamped.
class StandardInput : public Component {
    CROPLINE_COMPONENT(StandardInput, Component)
public:
    ComponentRef<VehicleController> target;
    float steerInput = 0.0f;
    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    bool handbrakeInput = false;
    bool readDevices = true;
    std::string steerAxis = "Horizontal";
    std::string throttleAxis = "Vertical";
    std::string handbrakeButton = "Jump";

    VehicleController* Target() const { return target.Get(); }
    // A new target starts from released controls; the old one is let go of.
    void SetTarget(VehicleController* vehicle);

    void SetSteerInput(float steer) { steerInput = steer; }
    void SetThrottleInput(float throttle) { throttleInput = throttle; }
    void SetBrakeInput(float brake) { brakeInput = brake; }
    void SetHandbrakeInput(bool on) { handbrakeInput = on; }

    // The combined controls as the target receives them.
    float Steer() const;
    float Throttle() const;
    float Brake() const;
    float Handbrake() const;
    // The target's speed in km/h; 0 without a target.
    float CurrentSpeed() const;

    static void Bind(TypeBuilder<StandardInput>& t);

protected:
    void FixedUpdate() override;
};

}  // namespace engine
