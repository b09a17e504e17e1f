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
        v = std::round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    float next = Snap(v);
    if (next == value_) {
        return;
    }
    value_ = next;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(value_);
    }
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
    Set(value_, true);
}

void Scrollbar::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

int Scrollbar::Axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool Scrollbar::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) {
        return;
    }
    float start = value_ * (1.0f - size_);
    if (Reversed()) {
        start = 1.0f - size_ - start;
    }
    Vector2 lo{0.0f, 0.0f}, hi{1.0f, 1.0f};
    (Axis() == 0 ? lo.x : lo.y) = start;
    (Axis() == 0 ? hi.x : hi.y) = start + size_;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
}

RectTransform* Scrollbar::Track() const {
    if (RectTransform* h = handleRect.Get(); h && h->Owner().Parent()) {
        if (RectTransform* area = h->Owner().Parent()->GetComponent<RectTransform>()) {
            return area;
        }
    }
    return Owner().GetComponent<RectTransform>();
}

// The pointer's place along the track as a fraction from the start edge of the values.
bool Scrollbar::PointerFraction(const PointerEventData& e, float& fraction) const {
    RectTransform* track = Track();
    Vector2 local;
    if (!track || !track->ScreenToLocal(e.position, local)) {
        return false;
    }
    const RectF& r = track->Rect();
    float length = Axis() == 0 ? r.width : r.height;
    if (length <= 0.0f) {
        return false;
    }
    fraction = Axis() == 0 ? (local.x - r.x) / length : (local.y - r.y) / length;
    if (Reversed()) {
        fraction = 1.0f - fraction;
    }
    return true;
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
    if (!IsInteractable() || !PointerFraction(e, f) || size_ >= 1.0f) {
        return;
    }
    SetValue((f - dragOffset_) / (1.0f - size_));
}

void Scrollbar::OnMove(PointerEventData& e) {
    bool along = (Axis() == 0 && (e.moveDirection == MoveDirection::Left ||
                                  e.moveDirection == MoveDirection::Right)) ||
                 (Axis() == 1 &&
                  (e.moveDirection == MoveDirection::Up || e.moveDirection == MoveDirection::Down));
    if (!IsInteractable() || !along) {
        Selectable::OnMove(e);
        return;
    }
    bool increase = e.moveDirection == MoveDirection::Right || e.moveDirection == MoveDirection::Up;
    if (Reversed()) {
        increase = !increase;
    }
    float step = numberOfSteps_ > 1 ? 1.0f / static_cast<float>(numberOfSteps_ - 1) : 0.1f;
    SetValue(value_ + (increase ? step : -step));
}

}  // namespace engine
