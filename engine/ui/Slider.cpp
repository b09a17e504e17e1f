/*
 * Maps a value in a configurable range to a 0 to 1 fraction for drawing, and maps pointer
 * fractions back to values. Pointer input passes through SetNormalizedValue, and navigation moves
 * through SetValue; both end in Set, which applies the range and rounding before SliderTrack
 * compares, stores, redraws and notifies. Changing the range or rounding runs the current value
 * through Set again.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

CROPLINE_REGISTER_COMPONENT(Slider)

void Slider::Bind(TypeBuilder<Slider>& t) {
    t.Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction_)
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue)
        .Method("GetValue", &Slider::GetValue)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify)
        .Method("SetMinValue", &Slider::SetMinValue)
        .Method("SetMaxValue", &Slider::SetMaxValue)
        .Method("SetWholeNumbers", &Slider::SetWholeNumbers)
        .Method("SetNormalizedValue", &Slider::SetNormalizedValue);
}

void Slider::Awake() {
    Selectable::Awake();
    // Content writes the fields in any order: settle the value against the final range.
    value_ = ClampValue(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The limits may be given in either order, but std::clamp requires the lower one first.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    SliderTrack::SetValue(value_, ClampValue(v), notify, onValueChanged,
                          [this] { UpdateVisuals(); });
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Set redraws only when the value changes, yet a new limit moves the fraction even when it
    // doesn't: value 5 in 0 to 10 sits at 0.5, but in -10 to 10 at 0.75.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero, so it counts as the start.
    if (std::fabs(maxValue_ - minValue_) < 1e-9f) {
        return 0.0f;
    }
    // Also holds for swapped limits: from 10 to 0, value 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const SliderTrack track = Track();
    const float n = NormalizedValue();
    const float at = track.Reversed() ? 1.0f - n : n;
    if (RectTransform* fill = fillRect.Get()) {
        // From the start edge to the value.
        if (track.Reversed()) {
            // Reversed tracks fill from the far end: n 0.25 puts the value at 0.75, so the fill
            // covers 0.75 to 1.
            track.Span(*fill, at, 1.0f);
        } else {
            track.Span(*fill, 0.0f, at);
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        // Equal ends anchor the handle to a single point along the axis.
        track.Span(*handle, at, at);
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    // The handle's parent area (or the fill's, or the slider's own) is the track.
    RectTransform* area = SliderTrack::Find({handleRect.Get(), fillRect.Get()}, Owner());
    float n = 0.0f;
    // Without a usable track position the value stays as it was.
    if (Track().PointerFraction(area, e.position, n)) {
        SetNormalizedValue(std::clamp(n, 0.0f, 1.0f));
    }
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) {
        SetFromPointer(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) {
        SetFromPointer(e);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

void Slider::OnMove(PointerEventData& e) {
    bool increase = false;
    // Moves across the axis, and those on a disabled slider, go to the base class.
    if (!IsInteractable() || !Track().MoveAlong(e.moveDirection, increase)) {
        Selectable::OnMove(e);
        return;
    }
    // With whole numbers a tenth of a small range could round straight back: 0.3 in 0 to 3 becomes
    // 0.
    float step = wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) * 0.1f;
    SetValue(value_ + (increase ? step : -step));
}

}  // namespace engine
