/*
 * Turns anchors, pivot and size into a rectangle about the pivot and a map from it to screen
 * pixels. `Place` needs the parent's finished rectangle and map, so parents have to be placed
 * before their children. The results are cached for the corner, bounds and hit queries until the
 * next placement. The object's local position is shared with outside code, and `writtenLocal_` is
 * what tells an outside move from the layout's own write.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(RectTransform)

void RectTransform::Bind(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

void RectTransform::Awake() {
    // What the transform holds now is the baseline: only later changes move the rectangle.
    Vector3 p = GetTransform().LocalPosition();
    writtenLocal_ = {p.x, p.y};
    hasWritten_ = true;
}

Affine2 LocalAffine(const Transform& t, Vector2 translation) {
    Quaternion q = t.LocalRotation();
    Vector3 s = t.LocalScale();
    // The scaled axes are rotated in space and lose their z, so a turn of 60 degrees about y shows
    // a widget at half its width.
    Vector3 ax = q * Vector3{s.x, 0, 0};
    Vector3 ay = q * Vector3{0, s.y, 0};
    return {ax.x, ax.y, ay.x, ay.y, translation.x, translation.y};
}

void RectTransform::Place(const RectF& parent, const Affine2& parentScreen, std::uint64_t stamp) {
    Transform& t = GetTransform();
    Vector3 local = t.LocalPosition();
    // If the layout wrote x 10 and it now reads 15, the 5 is added to `anchoredPosition`;
    // otherwise the write below would undo the move.
    if (hasWritten_ && (local.x != writtenLocal_.x || local.y != writtenLocal_.y)) {
        anchoredPosition += Vector2{local.x - writtenLocal_.x, local.y - writtenLocal_.y};
    }
    float ax0 = parent.x + anchorMin.x * parent.width;
    float ay0 = parent.y + anchorMin.y * parent.height;
    float ax1 = parent.x + anchorMax.x * parent.width;
    float ay1 = parent.y + anchorMax.y * parent.height;
    // With a parent 400 wide, anchors 0.25 and 0.75 and a `sizeDelta` of -20, the width is 200 -
    // 20 = 180.
    float w = (ax1 - ax0) + sizeDelta.x;
    float h = (ay1 - ay0) + sizeDelta.y;
    Vector2 reference{ax0 + (ax1 - ax0) * pivot.x, ay0 + (ay1 - ay0) * pivot.y};
    Vector2 at = reference + anchoredPosition;
    rect_ = {-pivot.x * w, -pivot.y * h, w, h};
    parentRectSize_ = parent.Size();
    parentScreen_ = parentScreen;
    screen_ = parentScreen * LocalAffine(t, at);
    t.SetLocalPosition({at.x, at.y, local.z});
    writtenLocal_ = at;
    hasWritten_ = true;
    layoutStamp_ = stamp;
}

void RectTransform::PlaceRoot(const RectF& rect, const Affine2& screen, std::uint64_t stamp) {
    rect_ = rect;
    screen_ = screen;
    parentRectSize_ = rect.Size();
    sizeDelta = rect.Size();
    // With both anchors at zero the span is nothing, so `sizeDelta` alone states the root's size.
    anchorMin = anchorMax = {0.0f, 0.0f};
    anchoredPosition = {-rect.x, -rect.y};
    layoutStamp_ = stamp;
}

void RectTransform::SetAnchoredPositionNow(Vector2 position) {
    Vector2 delta = position - anchoredPosition;
    anchoredPosition = position;
    // Not placed yet: the stored position is enough, as the first `Place` will use it.
    if (layoutStamp_ == 0) {
        return;
    }
    // The position is in the parent's units, so the parent's map turns the change into pixels;
    // this object's own rotation and scale play no part.
    Vector2 shift = parentScreen_.ApplyVector(delta);
    screen_.tx += shift.x;
    screen_.ty += shift.y;
    Transform& t = GetTransform();
    Vector3 local = t.LocalPosition();
    // Both move by the same delta, so `Place` does not take this for an outside change and count
    // it twice, while a real one still pending is kept.
    writtenLocal_ += delta;
    t.SetLocalPosition({local.x + delta.x, local.y + delta.y, local.z});
}

void RectTransform::ScreenCorners(Vector2 out[4]) const {
    out[0] = screen_.Apply({rect_.x, rect_.y});
    out[1] = screen_.Apply({rect_.x, rect_.YMax()});
    out[2] = screen_.Apply({rect_.XMax(), rect_.YMax()});
    out[3] = screen_.Apply({rect_.XMax(), rect_.y});
}

RectF RectTransform::ScreenBounds() const {
    Vector2 c[4];
    ScreenCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ScreenToLocal(Vector2 screen, Vector2& local) const {
    Affine2 inv;
    if (!screen_.Inverse(inv)) {
        return false;
    }
    local = inv.Apply(screen);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    return layoutStamp_ != 0 && ScreenToLocal(screen, local) && rect_.Contains(local);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    float parentSize = i == 0 ? parentRectSize_.x : parentRectSize_.y;
    float span = i == 0 ? anchorMax.x - anchorMin.x : anchorMax.y - anchorMin.y;
    // Undoes the sum in `Place`: size 180 with a span of 0.5 in a parent of 400 needs -20. The
    // pivot's place does not depend on the size, so `screen_` still holds.
    float value = size - span * parentSize;
    if (i == 0) {
        sizeDelta.x = value;
        rect_.x = -pivot.x * size;
        rect_.width = size;
    } else {
        sizeDelta.y = value;
        rect_.y = -pivot.y * size;
        rect_.height = size;
    }
}

}  // namespace engine
