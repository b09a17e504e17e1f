#pragma once

#include <functional>
#include <vector>

#include "engine/core/Value.h"
#include "engine/core/math/Vector3.h"
#include "game/autoplay/MissionPlan.h"
#include "game/autoplay/PathPlanner.h"

namespace game::autoplay {

// The moves every mission is made of, as plan steps: walking the farmer to a vehicle and
// getting in or out through the on-screen buttons, driving a planned path, standing on a
// place, pressing a button once it shows, and waiting for the scene.
class CommonSteps {
public:
    using Condition = std::function<bool(PilotContext&)>;
    using PathFn = std::function<std::vector<engine::Vector3>(PilotContext&)>;

    // Gets out of a vehicle if driving another, walks to vehicle `index` until the get-in
    // button offers it, and presses get in.
    static void BoardVehicle(MissionPlan& plan, int index);
    // Presses get out.
    static void LeaveVehicle(MissionPlan& plan);

    struct Drive {
        PathFn path;  // planned on the step's first frame
        bool reverse = false;
        bool stopAtEnd = true;
        float cruiseKmh = 0.0f;     // 0: the driver's own
        float arriveRadius = 0.0f;  // 0: the driver's own
        Condition until;            // done as soon as this holds (then brakes in later steps)
        bool failAtEnd = false;     // with `until`: reaching the end without it fails
        bool holdAtEnd = false;     // at the end, stand braked until `until` holds
        bool avoid = true;          // steer round the vehicles and the free cutter on the way
    };
    // What stands on the farm that a drive keeps clear of: the vehicles not driven, the
    // trolley (unless it is towed), the free cutter.
    static std::vector<Obstacle> Obstacles(PilotContext& ctx);
    static MissionPlan::Step DriveAlong(Drive drive);
    // Keeps the driven vehicle braked until `until` holds.
    static MissionPlan::Step HoldStill(Condition until);
    // Presses `button` (read when the step runs) once it shows; done when `done` holds
    // (or at once after the press when `done` is empty). Pressed again every half second
    // while not done.
    static MissionPlan::Step PressWhenShown(
        std::function<engine::ObjectHandle(PilotContext&)> button, Condition done = {});
    static MissionPlan::Step WaitUntil(Condition until);
};

}  // namespace game::autoplay
