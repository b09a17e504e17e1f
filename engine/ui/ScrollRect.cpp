/*
 * Scrolls by changing the content's anchored position. Drag and wheel handlers propose a position,
 * `CalculateOffset` tells how far it would fail to cover the viewport, and `SetContentPosition`
 * applies it on the allowed axes. `LateUpdate` then springs or glides the content while no drag is
 * on, measures the drag's speed for a later glide, and passes the outcome to the scroll bars and
 * listeners. All of this rests on `Measure`, which compares the two rectangles through their
 * screen maps; a move updates the content's map at once, so a second measurement in the same frame
 * already sees it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(ScrollRect)

void ScrollRect::Bind(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("horizontalScrollbarVisibility", &ScrollRect::horizontalScrollbarVisibility)
        .Field("verticalScrollbarVisibility", &ScrollRect::verticalScrollbarVisibility)
        .Field("horizontalScrollbarSpacing", &ScrollRect::horizontalScrollbarSpacing)
        .Field("verticalScrollbarSpacing", &ScrollRect::verticalScrollbarSpacing)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

namespace {

// Gives the overshoot to show for a pull past the edge: nearly half of a small pull, then ever
// less, never reaching the view's size. In a view of 100, a pull of 100 shows about 35 and one of
// 1000 about 85. The sign is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    float k = 1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f);
    return k * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring toward `target` that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps `omega` finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Stands in for e^-x and stays between 0 and 1 for x from 0 up, so a long frame cannot make
    // the spring blow up.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // The step would carry past the target, so it ends there and the speed drops to zero.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = dt > 0.0f ? (out - target) / dt : 0.0f;
    }
    return out;
}

}  // namespace

void ScrollRect::OnEnable() {
    HookScrollbars();
}

void ScrollRect::OnDisable() {
    UnhookScrollbars();
    // Without this, enabling the view again would resume the old drag or glide.
    dragging_ = false;
    velocity_ = {};
}

// Follows the scroll bars' values; bars assigned after enabling are picked up here too.
void ScrollRect::HookScrollbars() {
    Scrollbar* h = horizontalScrollbar.Get();
    Scrollbar* v = verticalScrollbar.Get();
    // This runs every `LateUpdate`, so it ends here unless a bar was exchanged since the last
    // call.
    if (h == hookedH_.Get() && v == hookedV_.Get()) {
        return;
    }
    UnhookScrollbars();
    if (h) {
        hListener_ = h->onValueChanged.AddListener([this](float value) {
            // A value that `UpdateScrollbars` is writing must not come back as a request to
            // scroll.
            if (!updatingBars_) {
                SetHorizontalNormalizedPosition(value);
            }
        });
        hookedH_ = h;
    }
    if (v) {
        vListener_ = v->onValueChanged.AddListener([this](float value) {
            if (!updatingBars_) {
                SetVerticalNormalizedPosition(value);
            }
        });
        hookedV_ = v;
    }
}

void ScrollRect::UnhookScrollbars() {
    // The listener belongs to the bar it was added to, which the public field may no longer name.
    if (Scrollbar* h = hookedH_.Get()) {
        h->onValueChanged.RemoveListener(hListener_);
    }
    if (Scrollbar* v = hookedV_.Get()) {
        v->onValueChanged.RemoveListener(vListener_);
    }
    hookedH_ = nullptr;
    hookedV_ = nullptr;
}

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) {
        return v;
    }
    return Owner().GetComponent<RectTransform>();
}

// The viewport and the content's bounds, both in the viewport's local space. Content
// smaller than the viewport is treated as grown to it about its pivot, so it rests
// against its pivot's side.
bool ScrollRect::Measure(Bounds& view, Bounds& bounds) const {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    // Before their first layout the rectangles and screen maps mean nothing, so there is nothing
    // to measure.
    if (!v || !c || !v->HasLayout() || !c->HasLayout()) {
        return false;
    }
    const RectF& vr = v->Rect();
    view = {{vr.x, vr.y}, {vr.XMax(), vr.YMax()}};
    Affine2 inv;
    if (!v->ScreenMatrix().Inverse(inv)) {
        return false;
    }
    // Content space to screen pixels to viewport space, which works however the two are nested or
    // scaled. Rotated content is measured by the box around its corners.
    Affine2 toView = inv * c->ScreenMatrix();
    const RectF& cr = c->Rect();
    Vector2 corners[4] = {
        {cr.x, cr.y}, {cr.x, cr.YMax()}, {cr.XMax(), cr.YMax()}, {cr.XMax(), cr.y}};
    bounds.min = bounds.max = toView.Apply(corners[0]);
    for (const Vector2& k : corners) {
        Vector2 p = toView.Apply(k);
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    // Content 200 tall with pivot y 1 in a view of 300 has an excess of 100: the lower edge drops
    // by 100 and the upper one stays, so the content rests at the top. Afterwards the bounds are
    // at least as large as the view on both axes.
    Vector2 excess = view.Size() - bounds.Size();
    if (excess.x > 0.0f) {
        bounds.min.x -= excess.x * c->pivot.x;
        bounds.max.x += excess.x * (1.0f - c->pivot.x);
    }
    if (excess.y > 0.0f) {
        bounds.min.y -= excess.y * c->pivot.y;
        bounds.max.y += excess.y * (1.0f - c->pivot.y);
    }
    return true;
}

// How far the content must move, after moving by `delta`, to cover the viewport again.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Bounds view, b;
    // A zero offset means no correction, so unrestricted content is left wherever it is put.
    if (movementType == MovementType::Unrestricted || !Measure(view, b)) {
        return {};
    }
    Vector2 offset;
    b.min += delta;
    b.max += delta;
    if (horizontal) {
        // In a view from 0 to 300, content that would span 20 to 620 leaves a gap of 20 at the
        // left and gets -20. As the content is at least as large as the view, no more than one of
        // its two edges can lie inside.
        if (b.min.x > view.min.x) {
            offset.x = view.min.x - b.min.x;
        } else if (b.max.x < view.max.x) {
            offset.x = view.max.x - b.max.x;
        }
    }
    if (vertical) {
        if (b.max.y < view.max.y) {
            offset.y = view.max.y - b.max.y;
        } else if (b.min.y > view.min.y) {
            offset.y = view.min.y - b.min.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) {
        return;
    }
    // An axis that is switched off keeps its present coordinate, whatever the caller worked out
    // for it.
    if (!horizontal) {
        position.x = c->anchoredPosition.x;
    }
    if (!vertical) {
        position.y = c->anchoredPosition.y;
    }
    if (position == c->anchoredPosition) {
        return;
    }
    c->SetAnchoredPositionNow(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Taking hold of gliding content stops it before a drag begins.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    // From where the pointer went down: the content stays under the finger.
    if (!v || !c || !v->ScreenToLocal(e.pressPosition, pointerStart_)) {
        return;
    }
    contentStart_ = c->anchoredPosition;
    // The speed measured in `LateUpdate` counts from here.
    previousPosition_ = c->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    Vector2 local;
    if (!dragging_ || !v || !c || !v->ScreenToLocal(e.position, local)) {
        return;
    }
    // Taken from the start of the drag, not added up from frame to frame, so clamping or
    // rubber-banding on the way leaves no drift between pointer and content.
    Vector2 position = contentStart_ + (local - pointerStart_);
    // The offset is asked for the move still to be made, from the present position to the wanted
    // one.
    Vector2 offset = CalculateOffset(position - c->anchoredPosition);
    position += offset;
    // The position now lies exactly at the edge, and part of the overshoot is given back. Pulled
    // 100 past the edge in a view of 100, the offset is -100, `RubberDelta` returns about -35, and
    // subtracting it leaves the content 35 past the edge.
    if (movementType == MovementType::Elastic) {
        Bounds view, b;
        if (Measure(view, b)) {
            if (offset.x != 0.0f) {
                position.x -= RubberDelta(offset.x, view.Size().x);
            }
            if (offset.y != 0.0f) {
                position.y -= RubberDelta(offset.y, view.Size().y);
            }
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // `velocity_` is kept: it is what `LateUpdate` glides on with.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c) {
        return;
    }
    Vector2 delta = e.scrollDelta;
    delta.y = -delta.y;  // the wheel turned up shows what lies above
    // A view that scrolls on one axis takes the stronger wheel direction: a wheel delta of (3, 1)
    // moves a vertical view by 3 before the sensitivity is applied.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    } else if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    Vector2 position = c->anchoredPosition + delta * scrollSensitivity;
    // Elastic content may pass the edge here; `LateUpdate` springs it back.
    if (movementType == MovementType::Clamped) {
        position += CalculateOffset(position - c->anchoredPosition);
    }
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    HookScrollbars();
    if (!c || !c->HasLayout()) {
        return;
    }
    UpdateVisibility();
    float dt = Time::UnscaledDeltaTime();
    // With no move added, this is how far the content lies out of bounds now.
    Vector2 offset = CalculateOffset({});
    if (!dragging_ &&
        (offset.x != 0.0f || offset.y != 0.0f || velocity_.x != 0.0f || velocity_.y != 0.0f)) {
        Vector2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? position.x : position.y;
            float& vel = axis == 0 ? velocity_.x : velocity_.y;
            float off = axis == 0 ? offset.x : offset.y;
            // The spring starts from the glide's speed, so content that reaches the edge fast runs
            // over it a little and then returns. `p + off` is the position at the edge.
            if (movementType == MovementType::Elastic && off != 0.0f) {
                float speed = vel;
                p = SmoothDamp(p, p + off, speed, elasticity, dt);
                vel = std::fabs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // The power makes the slowing independent of the frame rate: at 0.135 a speed of
                // 1000 falls to about 367 after half a second and 135 after a whole one, in
                // however many frames.
                vel *= std::pow(decelerationRate, dt);
                // An exponential decay never reaches zero, so speeds below one unit per second
                // count as rest.
                if (std::fabs(vel) < 1.0f) {
                    vel = 0.0f;
                }
                p += vel * dt;
            } else {
                vel = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Cuts the step off at the edge, so clamped content shows no gap.
            position += CalculateOffset(position - c->anchoredPosition);
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        Vector2 measured = (c->anchoredPosition - previousPosition_) / dt;
        // Blends in the newest speed to even out jerky input: a frame of 0.02 s counts for a
        // fifth. The cap keeps a long frame from overshooting the measured speed.
        float k = std::min(1.0f, dt * 10.0f);
        velocity_ = velocity_ + (measured - velocity_) * k;
    }
    // Taken after the frame's movement, so the next measurement covers just what follows.
    previousPosition_ = c->anchoredPosition;
    UpdateScrollbars();
    Vector2 n = NormalizedPosition();
    if (n != lastNormalized_) {
        bool first = lastNormalized_.x < 0.0f;
        lastNormalized_ = n;
        if (!first) {
            onValueChanged.Invoke(n);
        }
    }
}

// Tells which share of the spare length lies before the view's left or lower edge. For a view from
// 0 to 300 and content from -150 to 450 the spare is 300 and the result 0.5. Overshoot gives
// values outside 0..1, and without a layout the answer is the upper left corner.
Vector2 ScrollRect::NormalizedPosition() const {
    Bounds view, b;
    if (!Measure(view, b)) {
        return {0.0f, 1.0f};
    }
    Vector2 out;
    float spareX = b.Size().x - view.Size().x;
    float spareY = b.Size().y - view.Size().y;
    out.x =
        spareX > 0.001f ? (view.min.x - b.min.x) / spareX : (view.min.x > b.min.x ? 1.0f : 0.0f);
    out.y =
        spareY > 0.001f ? (view.min.y - b.min.y) / spareY : (view.min.y > b.min.y ? 1.0f : 0.0f);
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    // Each call measures afresh, so the second axis works from the position the first one left.
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedAlong(0, x);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedAlong(1, y);
}

// Moves the content along one axis (0 horizontal, 1 vertical) so that `position` of its
// spare length lies before the view's start, even where scrolling on that axis is off,
// and stops any glide on it.
void ScrollRect::SetNormalizedAlong(int axis, float position) {
    Bounds view, b;
    RectTransform* c = content.Get();
    if (!c || !Measure(view, b)) {
        return;
    }
    auto on = [axis](Vector2& v) -> float& { return axis == 0 ? v.x : v.y; };
    Vector2 contentSize = b.Size(), viewSize = view.Size();
    float spare = on(contentSize) - on(viewSize);
    // With the view starting at 0, a spare of 300 and `position` 0.5, the content's edge belongs
    // at -150; the content then moves by the difference from where that edge is now.
    float wantedMin = on(view.min) - position * spare;
    Vector2 p = c->anchoredPosition;
    on(p) += wantedMin - on(b.min);
    // This refers to the public flag itself. `SetContentPosition` would drop the change on a
    // switched-off axis, so the flag is raised for that one call and then put back.
    bool& allowed = axis == 0 ? horizontal : vertical;
    bool keep = allowed;
    allowed = true;
    SetContentPosition(p);
    allowed = keep;
    on(velocity_) = 0.0f;
}

void ScrollRect::UpdateScrollbars() {
    Bounds view, b;
    if (!Measure(view, b)) {
        return;
    }
    Vector2 n = NormalizedPosition();
    updatingBars_ = true;
    if (Scrollbar* h = horizontalScrollbar.Get()) {
        // The handle shows the visible share: a view of 300 over content of 600 gives 0.5. Content
        // without extent gives a full handle instead of a division by zero.
        h->SetSize(b.Size().x > 0.0f ? std::clamp(view.Size().x / b.Size().x, 0.0f, 1.0f) : 1.0f);
        // An overshooting position is clamped by the bar, so its handle stays on the track.
        h->SetValueWithoutNotify(n.x);
    }
    if (Scrollbar* v = verticalScrollbar.Get()) {
        v->SetSize(b.Size().y > 0.0f ? std::clamp(view.Size().y / b.Size().y, 0.0f, 1.0f) : 1.0f);
        v->SetValueWithoutNotify(n.y);
    }
    updatingBars_ = false;
}

void ScrollRect::UpdateVisibility() {
    Bounds view, b;
    if (!Measure(view, b)) {
        return;
    }
    struct Bar {
        Scrollbar* bar;
        ScrollbarVisibility mode;
        float spacing;
        bool needed;
        int axis;
    };
    // `axis` is the viewport dimension a bar takes room from, not the one it scrolls: the
    // horizontal bar costs height, hence 1. The margin of 0.01 keeps rounding from showing a bar
    // for content that just fits.
    const Bar bars[2] = {
        {horizontalScrollbar.Get(), horizontalScrollbarVisibility, horizontalScrollbarSpacing,
         b.Size().x > view.Size().x + 0.01f, 1},
        {verticalScrollbar.Get(), verticalScrollbarVisibility, verticalScrollbarSpacing,
         b.Size().y > view.Size().y + 0.01f, 0},
    };
    RectTransform* vp = viewport.Get();
    RectTransform* own = Owner().GetComponent<RectTransform>();
    for (const Bar& bar : bars) {
        if (!bar.bar || bar.mode == ScrollbarVisibility::Permanent) {
            continue;
        }
        SceneObject& o = bar.bar->Owner();
        if (o.ActiveSelf() != bar.needed) {
            o.SetActive(bar.needed);
        }
        // When the viewport is the scroll view's own rectangle, resizing it would resize the whole
        // widget.
        if (bar.mode != ScrollbarVisibility::AutoHideAndExpandViewport || !vp || vp == own) {
            continue;
        }
        // The viewport fills the scroll view, less the bar's breadth while it shows.
        const RectTransform* barRect = o.GetComponent<RectTransform>();
        float breadth = barRect ? (bar.axis == 0 ? barRect->Size().x : barRect->Size().y) : 0.0f;
        // Stretched anchors turn `sizeDelta` into a plain margin, and the upper left pivot makes
        // the viewport give way at the right and the bottom, where the change takes effect at its
        // next placement.
        vp->anchorMin = {0.0f, 0.0f};
        vp->anchorMax = {1.0f, 1.0f};
        vp->pivot = {0.0f, 1.0f};
        vp->anchoredPosition = {0.0f, 0.0f};
        // A bar 20 broad with a spacing of -3 takes 17 from the viewport; a hidden bar gives it
        // all back.
        float shrink = bar.needed ? -(breadth + bar.spacing) : 0.0f;
        if (bar.axis == 0) {
            vp->sizeDelta.x = shrink;
        } else {
            vp->sizeDelta.y = shrink;
        }
    }
}

}  // namespace engine
