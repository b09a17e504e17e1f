#pragma once

#include "engine/ui/RectTransform.h"

namespace game {

// Mirrors of a widget's layout, for sliders and scroll bars whose direction changes: the
// rectangle and (with `recursive`) everything under it. Without `keepPositioning` the
// anchors and the anchored position turn too, not only the pivot (and the size).
class RectLayoutFlip {
public:
    // Mirrors along one axis (0 horizontal, 1 vertical).
    static void OnAxis(engine::RectTransform& rect, int axis, bool keepPositioning, bool recursive);
    // Swaps the horizontal and vertical axes.
    static void Axes(engine::RectTransform& rect, bool keepPositioning, bool recursive);
};

}  // namespace game
