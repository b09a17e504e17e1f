#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything under it (itself included) to its layout rectangle's screen bounds;
// nested masks intersect. Pointer hits outside the rectangle do not reach the clipped
// widgets either.
class RectMask2D : public Component {
    CROPLINE_COMPONENT(RectMask2D, Component)
public:
    static void Bind(TypeBuilder<RectMask2D>&) {}
};

}  // namespace engine
