#pragma once

#include <vector>

#include "engine/core/math/Vector3.h"

namespace game::autoplay {

// Where a vehicle is and how it moves, as the driver reads it each frame.
struct VehiclePose {
    engine::Vector3 position;
    engine::Vector3 forward{0.0f, 0.0f, 1.0f};
    float forwardSpeed = 0.0f;  // km/h, negative while rolling backwards
};

// What a player does with the controls this frame: steer −1 (left) .. 1 (right), and the
// drive axis −1 .. 1 as the vehicle kit reads its "Vertical" axis (forward is throttle,
// back is brake, and at a standstill back drives backwards).
struct DriveCommand {
    float steer = 0.0f;
    float drive = 0.0f;
    bool handbrake = false;
};

// Follows a list of waypoints with a pure-pursuit steering law and a speed that slows for
// turns and for the end, forwards or backwards. Stuck (throttle held, nothing moves for a
// while) it backs off a little the other way and tries again, a bounded number of times.
class VehicleDriver {
public:
    struct Settings {
        float wheelbase = 2.2f;     // metres
        float maxSteerDeg = 30.0f;  // full steer of the vehicle
        float cruiseKmh = 14.0f;    // on the way
        float reverseKmh = 4.0f;
        float lookahead = 5.0f;          // metres ahead on the path
        float arriveRadius = 2.0f;       // metres from the last waypoint
        float stuckSeconds = 2.5f;       // throttle held with no movement for this long
        float noProgressSeconds = 8.0f;  // or moving without getting nearer for this long
        int maxRecoveries = 6;
    };

    VehicleDriver() = default;
    explicit VehicleDriver(const Settings& s) : settings_(s) {}

    // A new path; `reverse` drives it backwards (the rear leads), `stopAtEnd` brakes to a
    // standstill at the last point instead of rolling through it.
    void SetPath(std::vector<engine::Vector3> path, bool reverse = false, bool stopAtEnd = true);
    void SetCruise(float kmh) { settings_.cruiseKmh = kmh; }
    Settings& Configure() { return settings_; }
    // Clears the path: the next commands stop the vehicle.
    void Stop();

    // The controls for this frame.
    DriveCommand Update(const VehiclePose& pose, float dt);

    bool Arrived() const { return arrived_; }
    // Recoveries were used up: the vehicle cannot get along this path.
    bool GaveUp() const { return recoveries_ > settings_.maxRecoveries; }
    int Recoveries() const { return recoveries_; }
    // Index of the waypoint being driven to.
    std::size_t Target() const { return index_; }
    const std::vector<engine::Vector3>& Path() const { return path_; }

    // Steering (−1..1) that turns a vehicle at `pose` towards `goal` (pure pursuit); driving
    // backwards the rear is aimed, so the sign flips. Exposed for tests.
    float SteerTowards(const VehiclePose& pose, engine::Vector3 goal, bool reverse) const;

private:
    engine::Vector3 Lookahead(const VehiclePose& pose);
    DriveCommand Brake(const VehiclePose& pose) const;

    Settings settings_;
    std::vector<engine::Vector3> path_;
    std::size_t index_ = 0;
    bool reverse_ = false;
    bool stopAtEnd_ = true;
    bool arrived_ = true;
    float stillFor_ = 0.0f;
    float bestDistance_ = 1e30f;  // nearest the vehicle came to the waypoint being driven to
    float noProgressFor_ = 0.0f;
    std::size_t progressIndex_ = 0;
    float recoverFor_ = 0.0f;
    float recoverSteer_ = 0.0f;
    engine::Vector3 recoverFrom_;  // where the backing off began
    int recoveries_ = 0;
    engine::Vector3 start_;  // where the vehicle was on the first frame of the path
    bool started_ = false;
    float orbitFor_ = 0.0f;  // seconds the end has been close by and off to the side
};

}  // namespace game::autoplay
