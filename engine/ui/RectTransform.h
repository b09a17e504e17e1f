#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/RectF.h"

namespace engine {

// The layout rectangle of a widget, placed in its parent's rectangle. Anchors (0..1 of the
// parent) fix a reference area; the size is that area's size plus `sizeDelta`; the pivot
// (0..1 of the rectangle) sits at the anchors' reference point (the anchors interpolated
// by the pivot) plus `anchoredPosition`. Canvas units, y up. The object's own transform
// supplies rotation and scale about the pivot; the layout writes the pivot's place into
// its local position, and a local position changed from outside moves the rectangle.
class RectTransform : public Component {
    CROPLINE_COMPONENT(RectTransform, Component)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // The rectangle relative to the pivot, as of the last layout pass.
    const RectF& Rect() const { return rect_; }
    // Canvas units of this rectangle's local space to screen pixels (y down).
    const Affine2& ScreenMatrix() const { return screen_; }
    bool HasLayout() const { return layoutStamp_ != 0; }
    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    void ScreenCorners(Vector2 out[4]) const;
    // The screen rectangle that bounds the corners.
    RectF ScreenBounds() const;
    // False when the rectangle is scaled flat.
    bool ScreenToLocal(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // Moves the rectangle at once: its screen map follows without waiting for the next
    // layout pass (its children follow at that pass).
    void SetAnchoredPositionNow(Vector2 position);
    // Sets the size along one axis, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    Vector2 Size() const { return rect_.Size(); }

    // Layout: places this rectangle inside `parentRect` (the parent's local rectangle) and
    // composes its screen map from the parent's.
    void Place(const RectF& parentRect, const Affine2& parentScreen, std::uint64_t stamp);
    // Sets the rectangle directly (canvas roots).
    void PlaceRoot(const RectF& rect, const Affine2& screen, std::uint64_t stamp);

    static void Bind(TypeBuilder<RectTransform>& t);

protected:
    void Awake() override;

private:
    RectF rect_;
    Affine2 screen_;
    Affine2 parentScreen_;
    Vector2 parentRectSize_;  // of the last placement, for SetSizeWithCurrentAnchors
    Vector2 writtenLocal_;    // the local position the layout wrote last
    bool hasWritten_ = false;
    std::uint64_t layoutStamp_ = 0;
};

// The local map of an object's own transform about its origin (rotation and scale,
// flattened to the screen plane) followed by a translation.
Affine2 LocalAffine(const Transform& t, Vector2 translation);

}  // namespace engine
