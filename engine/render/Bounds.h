/*
 * Holds a box as two opposite corners that start inside out, so the first point taken sets both,
 * and checks for that empty state before a merge, a size or a transform can spread the huge
 * starting values.
 */
#pragma once

#include <algorithm>
#include <limits>

#include "engine/core/math/Vector3.h"
#include "engine/render/Matrix4.h"

namespace engine {

// An axis-aligned box. An empty box (min > max) contains nothing and grows from the first
// point it takes.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max()};
    Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                -std::numeric_limits<float>::max()};

    static Bounds FromCenterSize(Vector3 center, Vector3 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    // Testing x is enough here, because Encapsulate moves all three axes together.
    bool Empty() const { return min.x > max.x; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return Empty() ? Vector3{} : max - min; }
    void Encapsulate(Vector3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    void Encapsulate(const Bounds& b) {
        // An empty box still carries its extreme starting corners; taking them as points would
        // stretch this box over the whole float range.
        if (!b.Empty()) {
            Encapsulate(b.min);
            Encapsulate(b.max);
        }
    }
    bool Contains(Vector3 p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
               p.z <= max.z;
    }
    // The box around this one after an affine transform.
    Bounds Transformed(const Matrix4& t) const {
        Bounds out;
        if (Empty()) {
            return out;
        }
        // Bits 0, 1 and 2 of i choose max over min for x, y and z, so i = 5 gives (max.x, min.y,
        // max.z). All eight corners are needed, since a rotation can make a different one
        // outermost on each axis.
        for (int i = 0; i < 8; ++i) {
            Vector3 corner{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y,
                           (i & 4) ? max.z : min.z};
            out.Encapsulate(t.MultiplyPoint3x4(corner));
        }
        return out;
    }
};

}  // namespace engine
