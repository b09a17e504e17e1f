#pragma once

#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/core/math/Vector3.h"

namespace engine {

// What a curve animates on its target: local position, local rotation (Euler degrees,
// interpolated per axis, so a turn from 0 to 360 spins once round) or local scale.
enum class AnimatedProperty { Position, Rotation, Scale };
CROPLINE_ENUM(AnimatedProperty, "Position", "Rotation", "Scale")

// Linear: straight between keys. Smooth: eases through each key (tangents from the
// neighbours, flat at the ends). Constant: holds each key's value until the next.
enum class Interpolation { Linear, Smooth, Constant };
CROPLINE_ENUM(Interpolation, "Linear", "Smooth", "Constant")

struct AnimationKey {
    CROPLINE_RECORD(AnimationKey)
    float time = 0.0f;
    Vector3 value;
    static void Bind(TypeBuilder<AnimationKey>& t);
};

// Keys over time for one property of one object: the clip's own object (empty path) or a
// descendant by relative path ("Arm/Blade").
struct AnimationCurve {
    CROPLINE_RECORD(AnimationCurve)
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<AnimationKey> keys;  // by time; out-of-order keys are sorted on use

    // The value at `time`; before the first key the first value, after the last the last.
    Vector3 Evaluate(float time) const;
    float EndTime() const;
    void SortKeys();

    static void Bind(TypeBuilder<AnimationCurve>& t);
};

}  // namespace engine
