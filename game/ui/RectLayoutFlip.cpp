/*
 * Mirrors or transposes layout rectangles by rewriting their fields in place. Both operations
 * handle the children before the rectangle itself, and pass `keepPositioning` as false below the
 * top, so the flag holds back only the outermost rectangle.
 */
#include "game/ui/RectLayoutFlip.h"

#include <utility>

#include "engine/core/SceneObject.h"

namespace game {
namespace {

float& At(engine::Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

engine::Vector2 Transposed(engine::Vector2 v) {
    return {v.y, v.x};
}

template <typename F>
void ForChildRects(engine::RectTransform& rect, F&& f) {
    // Visits direct children only; a child without a rectangle is skipped together with everything
    // under it.
    for (const auto& child : rect.Owner().Children()) {
        if (auto* r = child->GetComponent<engine::RectTransform>()) {
            f(*r);
        }
    }
}

}  // namespace

void RectLayoutFlip::OnAxis(engine::RectTransform& rect, int axis, bool keepPositioning,
                            bool recursive) {
    if (recursive) {
        ForChildRects(rect, [&](engine::RectTransform& r) { OnAxis(r, axis, false, true); });
    }
    At(rect.pivot, axis) = 1.0f - At(rect.pivot, axis);
    if (keepPositioning) {
        return;
    }
    At(rect.anchoredPosition, axis) = -At(rect.anchoredPosition, axis);
    // The old minimum is saved because the two ends trade places: anchors 0.2 and 0.5 become 0.5
    // and 0.8, so the minimum stays the smaller one.
    const float min = At(rect.anchorMin, axis);
    At(rect.anchorMin, axis) = 1.0f - At(rect.anchorMax, axis);
    At(rect.anchorMax, axis) = 1.0f - min;
}

void RectLayoutFlip::Axes(engine::RectTransform& rect, bool keepPositioning, bool recursive) {
    if (recursive) {
        ForChildRects(rect, [&](engine::RectTransform& r) { Axes(r, false, true); });
    }
    rect.pivot = Transposed(rect.pivot);
    rect.sizeDelta = Transposed(rect.sizeDelta);
    if (keepPositioning) {
        return;
    }
    rect.anchoredPosition = Transposed(rect.anchoredPosition);
    rect.anchorMin = Transposed(rect.anchorMin);
    rect.anchorMax = Transposed(rect.anchorMax);
}

}  // namespace game
