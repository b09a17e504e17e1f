#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Matrix4.h"

namespace engine {

// The six planes of a view-projection's clip volume, for culling boxes.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);
    // False only when the box lies wholly outside one plane (a conservative test).
    bool Intersects(const Bounds& box) const;

private:
    float planes_[6][4];
};

}  // namespace engine
