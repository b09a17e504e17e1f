#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SliderTrack.h"

namespace engine {

// A scroll position `value` (0..1) with a handle that covers `size` (0..1) of the track.
// Dragging the handle moves the value; pressing the track beside it pages by one handle
// size; with `numberOfSteps` > 1 the value snaps to that many positions. Every change runs
// `onValueChanged` with the new value.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
    CROPLINE_COMPONENT(Scrollbar, Selectable)
public:
    ComponentRef<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    float size() const { return size_; }
    std::int32_t numberOfSteps() const { return numberOfSteps_; }
    SliderDirection direction() const { return direction_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetSize(float s);
    void SetNumberOfSteps(int steps);
    void SetDirection(SliderDirection d);
    float GetValue() { return value_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnMove(PointerEventData& e) override;

    static void Bind(TypeBuilder<Scrollbar>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    float Snap(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    SliderTrack Track() const { return SliderTrack(direction_); }
    bool PointerFraction(const PointerEventData& e, float& fraction) const;

    float value_ = 0.0f;
    float size_ = 0.2f;
    std::int32_t numberOfSteps_ = 0;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float dragOffset_ = 0.0f;  // where on the handle the drag took hold, in track fractions
    bool dragging_ = false;
};

}  // namespace engine
