/*
 * Computes the eased fraction for a progress value with pure functions that keep no state. Ease
 * clamps the progress and then picks a formula; the bounce and elastic curves go through the
 * helpers above it. Each "Out" curve runs its "In" partner backwards, and each "InOut" curve joins
 * two half-size pieces at t = 0.5. Where a formula only comes close to 0 or 1 at an end, a guard
 * returns the exact value, so that a tween lands on its target.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// Four parabolas of the same steepness, each moved to its own lowest point. They meet at 1: at t =
// 1 / 2.75 the first gives 7.5625 / 7.5625 = 1, and the second then dips to 0.75 at t = 1.5 /
// 2.75.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Elastic curves with amplitude 1 and period p: s = p / 4.
float InElastic(float t, float p) {
    // Without this guard the formula gives about -0.0005 at t = 0 for a period of 0.3.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    // A shift of a quarter period puts the sine at -1 when t reaches 1, so the curve arrives at
    // its peak.
    float s = p / 4.0f;
    t -= 1.0f;
    return -(std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p));
}

float OutElastic(float t, float p) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    // The decay still leaves about 0.0005 at t = 1, which would end the run slightly past its
    // target.
    if (t >= 1.0f) {
        return 1.0f;
    }
    float s = p / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) + 1.0f;
}

}  // namespace

float Ease(EaseType type, float t) {
    // The formulas below rely on this range: outside it the circular curves would take the root of
    // a negative number, and spring a fractional power of one.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (type) {
        case EaseType::easeInQuad:
            return t * t;
        case EaseType::easeOutQuad:
            return -t * (t - 2.0f);
        case EaseType::easeInOutQuad: {
            float u = t * 2.0f;
            if (u < 1.0f) {
                return 0.5f * u * u;
            }
            // The second half counts u from 0 again: t = 0.75 gives u = 0.5 and a result of 0.875,
            // mirroring 0.125 at t = 0.25.
            u -= 1.0f;
            return -0.5f * (u * (u - 2.0f) - 1.0f);
        }
        case EaseType::easeInCubic:
            return t * t * t;
        case EaseType::easeOutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case EaseType::easeInOutCubic: {
            float u = t * 2.0f;
            if (u < 1.0f) {
                return 0.5f * u * u * u;
            }
            // Now u runs from -1 to 0, and the cube keeps its sign: t = 0.75 gives u = -0.5 and
            // 0.5 * (-0.125 + 2) = 0.9375.
            u -= 2.0f;
            return 0.5f * (u * u * u + 2.0f);
        }
        case EaseType::easeInQuart:
            return t * t * t * t;
        case EaseType::easeOutQuart: {
            float u = t - 1.0f;
            // An even power loses the sign of u, so the term is subtracted from 1, where the cubic
            // and quint curves add it.
            return -(u * u * u * u - 1.0f);
        }
        case EaseType::easeInOutQuart: {
            float u = t * 2.0f;
            if (u < 1.0f) {
                return 0.5f * u * u * u * u;
            }
            u -= 2.0f;
            return -0.5f * (u * u * u * u - 2.0f);
        }
        case EaseType::easeInQuint:
            return t * t * t * t * t;
        case EaseType::easeOutQuint: {
            float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case EaseType::easeInOutQuint: {
            float u = t * 2.0f;
            if (u < 1.0f) {
                return 0.5f * u * u * u * u * u;
            }
            u -= 2.0f;
            return 0.5f * (u * u * u * u * u + 2.0f);
        }
        case EaseType::easeInSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case EaseType::easeOutSine:
            return std::sin(t * kPi / 2.0f);
        case EaseType::easeInOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case EaseType::easeInExpo:
            // The power alone would give 2^-10, about 0.001, at the start.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case EaseType::easeOutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case EaseType::easeInOutExpo: {
            if (t <= 0.0f) {
                return 0.0f;
            }
            if (t >= 1.0f) {
                return 1.0f;
            }
            float u = t * 2.0f;
            if (u < 1.0f) {
                return 0.5f * std::pow(2.0f, 10.0f * (u - 1.0f));
            }
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (u - 1.0f)));
        }
        case EaseType::easeInCirc:
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case EaseType::easeOutCirc: {
            float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case EaseType::easeInOutCirc: {
            float u = t * 2.0f;
            if (u < 1.0f) {
                return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
            }
            u -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case EaseType::linear:
            return t;
        case EaseType::spring:
            // A sine that speeds up with t and fades out through the (1 - t) power, added to the
            // straight line. At t = 1 the sine term is 0 and the last factor 1, so the result is
            // 1.
            return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                   (1.0f + 1.2f * (1.0f - t));
        case EaseType::easeInBounce:
            return 1.0f - OutBounce(1.0f - t);
        case EaseType::easeOutBounce:
            return OutBounce(t);
        case EaseType::easeInOutBounce:
            // At t = 0.25 the first half gives (1 - OutBounce(0.5)) / 2 = (1 - 0.765625) / 2,
            // about 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - t * 2.0f)) * 0.5f
                            : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
        case EaseType::easeInBack:
            return t * t * ((kBack + 1.0f) * t - kBack);
        case EaseType::easeOutBack: {
            float u = t - 1.0f;
            return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
        }
        case EaseType::easeInOutBack: {
            // Each half is scaled by 0.5, which would halve the overshoot; the larger factor
            // brings it back to about 0.1.
            float s = kBack * 1.525f;
            float u = t * 2.0f;
            if (u < 1.0f) {
                return 0.5f * (u * u * ((s + 1.0f) * u - s));
            }
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case EaseType::easeInElastic:
            return InElastic(t, 0.3f);
        case EaseType::easeOutElastic:
            return OutElastic(t, 0.3f);
        case EaseType::easeInOutElastic: {
            if (t <= 0.0f) {
                return 0.0f;
            }
            if (t >= 1.0f) {
                return 1.0f;
            }
            const float p = 0.3f * 1.5f;
            const float s = p / 4.0f;
            float u = t * 2.0f - 1.0f;
            if (u < 0.0f) {
                return -0.5f * (std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * kPi) / p));
            }
            return std::pow(2.0f, -10.0f * u) * std::sin((u - s) * (2.0f * kPi) / p) * 0.5f + 1.0f;
        }
        // About three and a third swings of fading height. The guard makes the end exactly 0,
        // where the formula would leave about 0.0009.
        case EaseType::punch: {
            if (t <= 0.0f || t >= 1.0f) {
                return 0.0f;
            }
            const float period = 0.3f;
            return std::pow(2.0f, -10.0f * t) * std::sin(t * (2.0f * kPi) / period);
        }
    }
    // Reached only by a number outside the enum, which then behaves as linear.
    return t;
}

}  // namespace engine
