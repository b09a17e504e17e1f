#pragma once

#include "engine/ui/UIMesh.h"

namespace effecttest {

// A 100×40 rectangle centred on the origin, white but for `alpha`, as an image makes it.
inline engine::UIMesh Quad(float alpha = 1.0f, engine::Color color = {1, 1, 1, 1}) {
    engine::UIMesh mesh;
    color.a = alpha;
    mesh.AddRect(-50, -20, 50, 20, {0, 0}, {1, 1}, color);
    return mesh;
}

inline engine::RectF QuadRect() {
    return {-50, -20, 100, 40};
}

}  // namespace effecttest
