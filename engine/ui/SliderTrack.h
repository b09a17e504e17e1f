#pragma once

#include <initializer_list>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEnums.h"

namespace engine {

// The axis a slider-like control moves its value along, read from its direction: which
// screen axis it runs on, which edge its values start from, where a pointer lies along
// it and how its parts are stretched over it.
class SliderTrack {
public:
    explicit SliderTrack(SliderDirection direction) : direction_(direction) {}

    // 0 for a horizontal track, 1 for a vertical one.
    int Axis() const;
    // Whether values grow from the right or the top edge.
    bool Reversed() const;

    // The area the control's parts move over: the parent rectangle of the first part
    // that has one, else the control's own rectangle (null when it has none).
    static RectTransform* Find(std::initializer_list<RectTransform*> parts, SceneObject& control);

    // The pointer's place along `track` as a fraction from the start edge of the values,
    // not clamped (beyond the ends it is below 0 or above 1). False when there is no
    // track, the point misses its plane or the track has no length on the axis.
    bool PointerFraction(const RectTransform* track, Vector2 screen, float& fraction) const;

    // Anchors `part` from `from` to `to` (fractions of the parent) along the axis and
    // across the whole parent on the other axis.
    void Span(RectTransform& part, float from, float to) const;

    // Whether a navigation move runs along the axis; if so, `increase` tells whether it
    // raises the value.
    bool MoveAlong(MoveDirection move, bool& increase) const;

    // The one way a slider-like control takes a new value: `next` (already clamped or
    // snapped by the control) replaces `value` when they differ; then `redraw` runs and,
    // with `notify`, every listener of `changed` hears the new value.
    template <typename Redraw>
    static void SetValue(float& value, float next, bool notify, Event<float>& changed,
                         Redraw&& redraw) {
        if (next == value) {
            return;
        }
        value = next;
        redraw();
        if (notify) {
            changed.Invoke(value);
        }
    }

private:
    SliderDirection direction_;
};

}  // namespace engine
