/*
 * Turns a list of timed keys into a value at any time, by holding, straight lines or smooth
 * curves. Evaluate relies on the keys being in time order, which SortKeys brings about, while
 * EndTime works in any order.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

void AnimationKey::Bind(TypeBuilder<AnimationKey>& t) {
    t.Field("time", &AnimationKey::time).Field("value", &AnimationKey::value);
}

void AnimationCurve::Bind(TypeBuilder<AnimationCurve>& t) {
    t.Field("path", &AnimationCurve::path)
        .Field("property", &AnimationCurve::property)
        .Field("interpolation", &AnimationCurve::interpolation)
        .Field("keys", &AnimationCurve::keys);
}

float AnimationCurve::EndTime() const {
    float end = 0.0f;
    for (const AnimationKey& k : keys) {
        end = std::max(end, k.time);
    }
    return end;
}

// Keys with equal times keep their listed order, so a deliberate jump between two values survives
// sorting.
void AnimationCurve::SortKeys() {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
}

Vector3 AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return {};
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // Finds the first key strictly later than time. The end checks above guarantee a key on both
    // sides; where two inner keys share a time, the later one starts the segment.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey& k) { return t < k.time; });
    std::size_t i1 = static_cast<std::size_t>(next - keys.begin());
    std::size_t i0 = i1 - 1;
    const AnimationKey& a = keys[i0];
    const AnimationKey& b = keys[i1];
    float span = b.time - a.time;
    if (span <= 0.0f || interpolation == Interpolation::Constant) {
        return a.value;
    }
    float u = (time - a.time) / span;
    if (interpolation == Interpolation::Linear) {
        return Vector3::Lerp(a.value, b.value, u);
    }
    // Cubic Hermite with Catmull-Rom tangents (per second), flat at the first and last key.
    auto tangent = [&](std::size_t i) -> Vector3 {
        if (i == 0 || i + 1 >= keys.size()) {
            return {};
        }
        float dt = keys[i + 1].time - keys[i - 1].time;
        return dt > 0 ? (keys[i + 1].value - keys[i - 1].value) / dt : Vector3{};
    };
    // Tangents are per second, so multiplying by the span fits them to u. For values 0, 10, 20 at
    // times 0, 1, 2, time 0.5 gives m0 = 0, m1 = 10 and 5 - 1.25 = 3.75, where Linear gives 5.
    Vector3 m0 = tangent(i0) * span, m1 = tangent(i1) * span;
    float u2 = u * u, u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    return a.value * h00 + m0 * h10 + b.value * h01 + m1 * h11;
}

}  // namespace engine
