#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SliderTrack.h"

namespace engine {

// A value between `minValue` and `maxValue`, shown by the fill rectangle (stretched from
// the start edge to the value) and the handle (placed at the value), set by pressing or
// dragging along the slider's axis and by the arrow keys while it is selected. A value
// set is clamped to the range as it is then, and rounded with `wholeNumbers`; changing the
// range clamps the value again. Every change runs `onValueChanged` with the new value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    CROPLINE_COMPONENT(Slider, Selectable)
public:
    ComponentRef<RectTransform> fillRect;
    ComponentRef<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    SliderDirection direction() const { return direction_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);
    void SetDirection(SliderDirection d);
    float NormalizedValue() const;
    void SetNormalizedValue(float n);
    float GetValue() { return value_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnMove(PointerEventData& e) override;

    static void Bind(TypeBuilder<Slider>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& e);
    SliderTrack Track() const { return SliderTrack(direction_); }

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    SliderDirection direction_ = SliderDirection::LeftToRight;
};

}  // namespace engine
