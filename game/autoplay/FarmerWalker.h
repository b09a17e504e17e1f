#pragma once

#include "engine/core/math/Vector3.h"

namespace game::autoplay {

// The farmer's stick as a player moves it: turn towards the goal with the side axis,
// walk with the forward axis once roughly facing it.
struct WalkCommand {
    float vertical = 0.0f;    // forward
    float horizontal = 0.0f;  // turn: positive right
};

class FarmerWalker {
public:
    // Within this ground distance the goal counts as reached.
    float arriveRadius = 1.5f;

    void SetGoal(engine::Vector3 goal) {
        goal_ = goal;
        hasGoal_ = true;
    }
    void Clear() { hasGoal_ = false; }
    bool HasGoal() const { return hasGoal_; }
    engine::Vector3 Goal() const { return goal_; }

    // The stick for a farmer at `position` facing `forward`.
    WalkCommand Update(engine::Vector3 position, engine::Vector3 forward) const;
    bool Reached(engine::Vector3 position) const;

private:
    engine::Vector3 goal_;
    bool hasGoal_ = false;
};

}  // namespace game::autoplay
