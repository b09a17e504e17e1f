/*
 * Turns a ground goal into stick values for a walking farmer. Each call works from the goal,
 * position and facing alone, remembers nothing between calls, and gives a zero stick once the goal
 * is reached or when none is set.
 */
#include "game/autoplay/FarmerWalker.h"

#include <algorithm>
#include <cmath>

#include "game/autoplay/PathPlanner.h"

namespace game::autoplay {

bool FarmerWalker::Reached(engine::Vector3 position) const {
    return !hasGoal_ || PathPlanner::GroundDistance(position, goal_) < arriveRadius;
}

WalkCommand FarmerWalker::Update(engine::Vector3 position, engine::Vector3 forward) const {
    WalkCommand c;
    if (Reached(position)) {
        return c;
    }
    const engine::Vector3 to = PathPlanner::GroundDirection(position, goal_);
    const float a = std::atan2(forward.x, forward.z);
    const float b = std::atan2(to.x, to.z);
    float d = b - a;
    constexpr float Pi = 3.14159265f;
    // Wraps to the shorter way round: headings of 170 and -170 degrees differ by -340, which
    // becomes a turn of 20.
    while (d > Pi) {
        d -= 2.0f * Pi;
    }
    while (d < -Pi) {
        d += 2.0f * Pi;
    }
    const float deg = d * 180.0f / Pi;
    // Full turn beyond 20 degrees off, proportional below, so it settles without swinging.
    c.horizontal = std::clamp(deg / 20.0f, -1.0f, 1.0f);
    c.vertical = std::fabs(deg) < 45.0f ? 1.0f : 0.0f;
    return c;
}

}  // namespace game::autoplay
