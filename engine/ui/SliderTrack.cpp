/*
 * Maps between a control's direction and the geometry of its track, holding no state but the
 * direction. Controls use Find to get the track, PointerFraction to read a pointer on it, and Span
 * to place their parts.
 */
#include "engine/ui/SliderTrack.h"

namespace engine {

int SliderTrack::Axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool SliderTrack::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

RectTransform* SliderTrack::Find(std::initializer_list<RectTransform*> parts,
                                 SceneObject& control) {
    for (RectTransform* part : parts) {
        // A part whose parent has no rectangle is passed over and the next part is tried.
        if (part && part->Owner().Parent()) {
            if (RectTransform* area = part->Owner().Parent()->GetComponent<RectTransform>()) {
                return area;
            }
        }
    }
    return control.GetComponent<RectTransform>();
}

// On failure `fraction` is left untouched. On a track with x = -50 and width 200, a local x of 0
// gives 0.25, or 0.75 when reversed.
bool SliderTrack::PointerFraction(const RectTransform* track, Vector2 screen,
                                  float& fraction) const {
    Vector2 local;
    if (!track || !track->ScreenToLocal(screen, local)) {
        return false;
    }
    const RectF& r = track->Rect();
    const int axis = Axis();
    float length = axis == 0 ? r.width : r.height;
    if (length <= 0.0f) {
        return false;
    }
    fraction = axis == 0 ? (local.x - r.x) / length : (local.y - r.y) / length;
    if (Reversed()) {
        fraction = 1.0f - fraction;
    }
    return true;
}

void SliderTrack::Span(RectTransform& part, float from, float to) const {
    // Starts as the whole parent; only the two components on the track's axis are then replaced.
    Vector2 lo{0.0f, 0.0f}, hi{1.0f, 1.0f};
    (Axis() == 0 ? lo.x : lo.y) = from;
    (Axis() == 0 ? hi.x : hi.y) = to;
    part.anchorMin = lo;
    part.anchorMax = hi;
}

// `increase` is written only when the result is true. On a TopToBottom track, Down starts as false
// and is flipped to true.
bool SliderTrack::MoveAlong(MoveDirection move, bool& increase) const {
    const bool horizontal = move == MoveDirection::Left || move == MoveDirection::Right;
    const bool vertical = move == MoveDirection::Up || move == MoveDirection::Down;
    if (!(Axis() == 0 ? horizontal : vertical)) {
        return false;
    }
    increase = move == MoveDirection::Right || move == MoveDirection::Up;
    if (Reversed()) {
        increase = !increase;
    }
    return true;
}

}  // namespace engine
