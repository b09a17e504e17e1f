#pragma once

#include "engine/tween/EaseType.h"

namespace engine {

// The standard easing equations on a unit run: t in [0, 1] (clamped) to the eased
// fraction of the way from start to end. Every curve but `punch` gives 0 at t = 0 and 1 at
// t = 1; spring, back and elastic overshoot on the way. `punch` is a decaying oscillation
// around the start, 0 at both ends (amplitude 1), for tweens that return where they began.
float Ease(EaseType type, float t);

// start + (end − start) × Ease(type, t).
inline float EaseBetween(EaseType type, float start, float end, float t) {
    return start + (end - start) * Ease(type, t);
}

}  // namespace engine
