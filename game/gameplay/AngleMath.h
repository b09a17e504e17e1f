#pragma once

#include <algorithm>
#include <cmath>

namespace game {

// Degree helpers for the follow cameras: turning the shortest way round.
struct AngleMath {
    // The signed difference from `from` to `to`, in (-180, 180].
    static float DeltaAngle(float from, float to) {
        float d = std::fmod(to - from, 360.0f);
        if (d > 180.0f) {
            d -= 360.0f;
        } else if (d <= -180.0f) {
            d += 360.0f;
        }
        return d;
    }
    // From `from` toward `to` by the fraction t (clamped to 0..1), the shortest way round.
    static float LerpAngle(float from, float to, float t) {
        return from + DeltaAngle(from, to) * std::clamp(t, 0.0f, 1.0f);
    }
    // The angle in (-180, 180].
    static float Signed(float degrees) { return DeltaAngle(0.0f, degrees); }
};

}  // namespace game
