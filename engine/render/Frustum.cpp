/*
 * Extracts six inward-facing planes from a view-projection matrix and rejects a box once a single
 * corner test shows it wholly behind one of them.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum::Frustum(const Matrix4& vp) {
    // Rows of the matrix combine into the planes -w <= x, y, z <= w.
    for (int i = 0; i < 3; ++i) {
        for (int side = 0; side < 2; ++side) {
            // Planes are stored in pairs, lower side then upper, for x, y and z; a point is inside
            // where the plane's value is 0 or more.
            float* p = planes_[i * 2 + side];
            float sign = side == 0 ? 1.0f : -1.0f;
            for (int c = 0; c < 4; ++c) {
                p[c] = vp.At(3, c) + sign * vp.At(i, c);
            }
            float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            if (len > 0) {
                for (int c = 0; c < 4; ++c) {
                    p[c] /= len;
                }
            }
        }
    }
}

bool Frustum::Intersects(const Bounds& b) const {
    if (b.Empty()) {
        return false;
    }
    for (const auto& p : planes_) {
        // Picks the corner furthest along the plane's normal; if even that is outside, the whole
        // box is. For the plane x <= 1, stored as (-1, 0, 0, 1), a box from x = 2 to 3 is tested
        // at 2: -2 + 1 = -1, so it is rejected.
        Vector3 v{p[0] >= 0 ? b.max.x : b.min.x, p[1] >= 0 ? b.max.y : b.min.y,
                  p[2] >= 0 ? b.max.z : b.min.z};
        if (p[0] * v.x + p[1] * v.y + p[2] * v.z + p[3] < 0) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
