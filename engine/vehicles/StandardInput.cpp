/*
 * Adds scripted inputs to device readings and hands the results to the target vehicle on each
 * physics step. Steering is clamped to -1..1 and the pedals to 0..1, while the handbrake is either
 * fully on or off. One axis serves both pedals: its positive half is throttle, its negative half
 * brake.
 */
#include "engine/vehicles/StandardInput.h"

#include <algorithm>

#include "engine/core/FrameOrder.h"
#include "engine/input/Input.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(StandardInput)

void StandardInput::Bind(TypeBuilder<StandardInput>& t) {
    t.Field("target", &StandardInput::target)
        .Field("steerInput", &StandardInput::steerInput)
        .Field("throttleInput", &StandardInput::throttleInput)
        .Field("brakeInput", &StandardInput::brakeInput)
        .Field("handbrakeInput", &StandardInput::handbrakeInput)
        .Field("readDevices", &StandardInput::readDevices)
        .Field("steerAxis", &StandardInput::steerAxis)
        .Field("throttleAxis", &StandardInput::throttleAxis)
        .Field("handbrakeButton", &StandardInput::handbrakeButton)
        .Method("SetSteerInput", &StandardInput::SetSteerInput)
        .Method("SetThrottleInput", &StandardInput::SetThrottleInput)
        .Method("SetBrakeInput", &StandardInput::SetBrakeInput)
        .Method("SetHandbrakeInput", &StandardInput::SetHandbrakeInput)
        // After the game's own physics-step code (steering buttons), in the same step.
        .ExecutionOrder(engine::frame_order::kVehicleInput);
}

void StandardInput::SetTarget(VehicleController* vehicle) {
    VehicleController* old = target.Get();
    // Setting the same vehicle again must not zero its inputs.
    if (old == vehicle) {
        return;
    }
    // FixedUpdate will no longer write to the old vehicle, so its steering and pedals are zeroed
    // here.
    if (old) {
        old->SetInput(0, 0, 0, 0);
    }
    target = vehicle;
}

float StandardInput::Steer() const {
    float device = readDevices && !steerAxis.empty() ? Input::GetAxis(steerAxis) : 0.0f;
    // Scripted and device steering add up before the clamp: 0.8 + 0.5 gives 1, while opposite
    // signs cancel.
    return std::clamp(steerInput + device, -1.0f, 1.0f);
}

float StandardInput::Throttle() const {
    float device = readDevices && !throttleAxis.empty() ? Input::GetAxis(throttleAxis) : 0.0f;
    return std::clamp(throttleInput + std::max(device, 0.0f), 0.0f, 1.0f);
}

float StandardInput::Brake() const {
    float device = readDevices && !throttleAxis.empty() ? Input::GetAxis(throttleAxis) : 0.0f;
    // An axis at -0.6 adds 0.6 of brake and no throttle; a scripted throttle can still be down at
    // the same time.
    return std::clamp(brakeInput + std::max(-device, 0.0f), 0.0f, 1.0f);
}

float StandardInput::Handbrake() const {
    bool device = readDevices && !handbrakeButton.empty() && Input::GetButton(handbrakeButton);
    return (handbrakeInput || device) ? 1.0f : 0.0f;
}

// Without a live target the speed reads 0.
float StandardInput::CurrentSpeed() const {
    VehicleController* v = target.Get();
    return v ? v->CurrentSpeed() : 0.0f;
}

void StandardInput::FixedUpdate() {
    if (VehicleController* v = target.Get()) {
        v->SetInput(Steer(), Throttle(), Brake(), Handbrake());
    }
}

}  // namespace engine
