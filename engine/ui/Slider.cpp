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
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float next = ClampValue(v);
    if (next == value_) {
        return;
    }
    value_ = next;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(value_);
    }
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
    if (std::fabs(maxValue_ - minValue_) < 1e-9f) {
        return 0.0f;
    }
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(n, 0.0f, 1.0f));
}

int Slider::Axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool Slider::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 lo{0.0f, 0.0f}, hi{1.0f, 1.0f};
        float& a = axis == 0 ? lo.x : lo.y;
        float& b = axis == 0 ? hi.x : hi.y;
        if (Reversed()) {
            a = 1.0f - n;
        } else {
            b = n;
        }
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 lo{0.0f, 0.0f}, hi{1.0f, 1.0f};
        float at = Reversed() ? 1.0f - n : n;
        (axis == 0 ? lo.x : lo.y) = at;
        (axis == 0 ? hi.x : hi.y) = at;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    // The handle's parent area (or the fill's, or the slider's own) is the track.
    RectTransform* track = nullptr;
    for (RectTransform* part : {handleRect.Get(), fillRect.Get()}) {
        if (part && part->Owner().Parent()) {
            track = part->Owner().Parent()->GetComponent<RectTransform>();
            if (track) {
                break;
            }
        }
    }
    if (!track) {
        track = Owner().GetComponent<RectTransform>();
    }
    Vector2 local;
    if (!track || !track->ScreenToLocal(e.position, local)) {
        return;
    }
    const RectF& r = track->Rect();
    const int axis = Axis();
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0.0f) {
        return;
    }
    float n = axis == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
    n = std::clamp(n, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - n : n);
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
    if (!IsInteractable()) {
        Selectable::OnMove(e);
        return;
    }
    const int axis = Axis();
    bool along = (axis == 0 && (e.moveDirection == MoveDirection::Left ||
                                e.moveDirection == MoveDirection::Right)) ||
                 (axis == 1 &&
                  (e.moveDirection == MoveDirection::Up || e.moveDirection == MoveDirection::Down));
    if (!along) {
        Selectable::OnMove(e);
        return;
    }
    bool increase = e.moveDirection == MoveDirection::Right || e.moveDirection == MoveDirection::Up;
    if (Reversed()) {
        increase = !increase;
    }
    float step = wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) * 0.1f;
    SetValue(value_ + (increase ? step : -step));
}

}  // namespace engine
