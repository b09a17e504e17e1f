/*
 * Turns presses, drags and navigation moves into a position from 0 to 1 and lays the handle out
 * from it. Input and the value setters go through Set, which snaps the candidate and lets
 * SliderTrack drop it when nothing changed. Pointer places are fractions of the whole track, while
 * the value spans only the 1 - size part the handle can travel, so the handlers convert between
 * the two. OnPointerDown stores the grip offset that OnDrag subtracts.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace engine {

CROPLINE_REGISTER_COMPONENT(Scrollbar)

void Scrollbar::Bind(TypeBuilder<Scrollbar>& t) {
    t.Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction_)
        .Field("value", &Scrollbar::value_)
        .Field("size", &Scrollbar::size_)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps_)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Method("SetValue", &Scrollbar::SetValue)
        .Method("GetValue", &Scrollbar::GetValue)
        .Method("SetSize", &Scrollbar::SetSize)
        .Method("SetNumberOfSteps", &Scrollbar::SetNumberOfSteps);
}

void Scrollbar::Awake() {
    Selectable::Awake();
    size_ = std::clamp(size_, 0.0f, 1.0f);
    // Written directly rather than through Set, so settling the loaded value runs no listener.
    value_ = Snap(value_);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::LateUpdate() {
    Selectable::LateUpdate();
    UpdateVisuals();
}

float Scrollbar::Snap(float v) const {
    v = std::clamp(v, 0.0f, 1.0f);
    if (numberOfSteps_ > 1) {
        float steps = static_cast<float>(numberOfSteps_ - 1);
        // N positions leave N - 1 gaps: with 5 steps, 0.6 * 4 = 2.4 rounds to 2 and gives 0.5.
        v = std::round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    SliderTrack::SetValue(value_, Snap(v), notify, onValueChanged, [this] { UpdateVisuals(); });
}

void Scrollbar::SetValue(float v) {
    Set(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::SetSize(float s) {
    size_ = std::clamp(s, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = std::max(0, steps);
    // Snaps the current value to the new grid; listeners hear of it only if it moves.
    Set(value_, true);
}

void Scrollbar::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) {
        return;
    }
    const SliderTrack track = Track();
    float start = value_ * (1.0f - size_);
    if (track.Reversed()) {
        // Mirrors the handle: value 0.25 and size 0.2 give start 0.2, reversed 0.6, so it spans
        // 0.6 to 0.8.
        start = 1.0f - size_ - start;
    }
    track.Span(*handle, start, start + size_);
}

// The pointer's place along the handle's area as a fraction from the start edge of the values.
bool Scrollbar::PointerFraction(const PointerEventData& e, float& fraction) const {
    return Track().PointerFraction(SliderTrack::Find({handleRect.Get()}, Owner()), e.position,
                                   fraction);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    dragging_ = false;
    float f = 0.0f;
    if (!IsInteractable() || !PointerFraction(e, f)) {
        return;
    }
    float start = value_ * (1.0f - size_);
    if (f >= start && f <= start + size_) {
        dragOffset_ = f - start;  // on the handle: a drag will follow
        return;
    }
    // Beside the handle: page toward the pointer.
    dragOffset_ = size_ * 0.5f;
    // Dividing by the free travel makes a page move the handle by its own length: size 0.2 gives
    // 0.25, and 0.25 * 0.8 = 0.2. A full-size handle has no travel, hence the separate case.
    float page = size_ >= 1.0f ? 1.0f : size_ / (1.0f - size_);
    SetValue(value_ + (f < start ? -page : page));
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
}

void Scrollbar::OnDrag(PointerEventData& e) {
    float f = 0.0f;
    // A handle filling the track would make the divisor below zero.
    if (!IsInteractable() || !PointerFraction(e, f) || size_ >= 1.0f) {
        return;
    }
    SetValue((f - dragOffset_) / (1.0f - size_));
}

void Scrollbar::OnMove(PointerEventData& e) {
    bool increase = false;
    if (!IsInteractable() || !Track().MoveAlong(e.moveDirection, increase)) {
        Selectable::OnMove(e);
        return;
    }
    float step = numberOfSteps_ > 1 ? 1.0f / static_cast<float>(numberOfSteps_ - 1) : 0.1f;
    SetValue(value_ + (increase ? step : -step));
}

}  // namespace engine
