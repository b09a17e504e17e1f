#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/vehicles/VehicleWheel.h"

namespace engine {

class Rigidbody;

// A raycast vehicle on the Rigidbody of its object: each wheel is a ray down from the
// chassis with a spring and damper, rolling and side friction, and, as its settings say,
// drive, brakes and steering. Wheel rays see solid colliders only (trigger volumes never
// lift a wheel), nor the vehicle's own children's bodies, nor a trailer joined to it.
//
// Inputs (steer −1..1, throttle, brake and handbrake 0..1) come from a StandardInput or
// from code. With autoReverse, braking at a standstill drives backwards and throttle while
// rolling backwards brakes first; a pedal held through the stop it brought about holds the
// vehicle still for `reverseDelay` seconds before it drives the other way, so a player
// who lets go a reaction time after the stop stays where the vehicle stopped. With neither throttle
// nor brake, a vehicle with a motor slows by engine braking and, once nearly still, its brakes hold
// it where it stopped, on a slope too; a trailer does what the vehicle towing it does, so it never
// pushes it. Without control (a parked vehicle) the parking brake holds it and inputs are ignored.
// A kinematic chassis is not driven at all.
class VehicleController : public Component {
    CROPLINE_COMPONENT(VehicleController, Component)
public:
    VehicleController();
    ~VehicleController() override;

    std::vector<VehicleWheel> wheels;
    float motorForce = 6000.0f;        // newtons at full throttle, shared by the motor wheels
    float brakeForce = 10000.0f;       // newtons at full brake, shared by the braked wheels
    float handbrakeForce = 8000.0f;    // newtons, shared by the handbrake wheels
    float parkingBrake = 30000.0f;     // newtons while the vehicle has no control
    float rollingResistance = 400.0f;  // newtons of braking while coasting
    float engineBraking = 2.0f;     // m/s² of slowing with the pedals released (0: free rolling)
    float holdBelow = 1.5f;         // km/h: pedals released below this, the brakes hold (0: never)
    float maxSteerAngle = 30.0f;    // degrees
    float steerSpeed = 0.0f;        // degrees per second the wheels turn; 0: at once
    float maxSpeed = 40.0f;         // km/h forwards
    float maxReverseSpeed = 12.0f;  // km/h
    bool autoReverse = true;
    float reverseDelay = 1.0f;  // seconds a pedal held through a stop holds the vehicle still
    float suspensionStiffness = 40.0f;  // spring force per metre, per kilogram of chassis
    float dampingCompression = 4.0f;
    float dampingRelaxation = 6.0f;
    float maxSuspensionTravel = 0.3f;  // metres
    float frictionSlip = 2.0f;         // tyre grip: friction coefficient
    float rollInfluence = 0.1f;        // 0: side forces cannot roll the chassis
    ObjectHandle drivingCamera;        // shown while the vehicle is the one selected
    // A trailer's brakes follow the vehicle that tows it, and hold while that one is parked.
    ComponentRef<VehicleController> towedBy;

    void SetInput(float steer, float throttle, float brake, float handbrake);
    float SteerInput() const { return steer_; }
    float ThrottleInput() const { return throttle_; }
    float BrakeInput() const { return brake_; }
    float HandbrakeInput() const { return handbrake_; }

    bool IsControlEnabled() const { return controlEnabled_; }
    void SetControlEnabled(bool enabled);

    // Speed of the chassis in km/h; ForwardSpeed is negative while it rolls backwards.
    float CurrentSpeed() const;
    float ForwardSpeed() const;
    int WheelsOnGround() const;
    bool IsWheelOnGround(int wheel) const;
    // Current steering angle of a wheel with steer 1, in degrees (positive: right).
    float SteerAngle() const { return steerAngle_; }
    // Newtons of braking each braked wheel applies this step (for lights, sounds, trailers).
    float AppliedBrake() const { return appliedBrake_; }
    // This step the vehicle slows by engine braking, or is held still with the pedals free.
    bool EngineBraking() const { return engineBraking_; }
    bool Holding() const { return holding_; }
    Rigidbody* Body() const;

    static void Bind(TypeBuilder<VehicleController>& t);

    struct Impl;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float steer_ = 0, throttle_ = 0, brake_ = 0, handbrake_ = 0;
    bool controlEnabled_ = true;
    float steerAngle_ = 0;
    float appliedBrake_ = 0;
    float brakeRatio_ = 0;  // 0..1 of full brake this step, parking included
    bool engineBraking_ = false;
    bool holding_ = false;
    // The pedal (+1 throttle, −1 brake) that braked a roll down to a standstill and is still
    // held, and for how long the vehicle has stood since; 0: none.
    int pedalThroughStop_ = 0;
    float stoodFor_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
