/*
 * Binds the fields of clips and events for the type system and works out how long a clip lasts.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationEvent::Bind(TypeBuilder<AnimationEvent>& t) {
    t.Field("time", &AnimationEvent::time)
        .Field("method", &AnimationEvent::method)
        .Field("argument", &AnimationEvent::argument);
}

void AnimationClip::Bind(TypeBuilder<AnimationClip>& t) {
    t.Field("name", &AnimationClip::name)
        .Field("wrapMode", &AnimationClip::wrapMode)
        .Field("speed", &AnimationClip::speed)
        .Field("curves", &AnimationClip::curves)
        .Field("events", &AnimationClip::events);
}

// An event after the last key lengthens the clip: keys ending at 1 and an event at 1.5 give 1.5.
// An empty clip gives 0.
float AnimationClip::Length() const {
    float end = 0.0f;
    for (const AnimationCurve& c : curves) {
        end = std::max(end, c.EndTime());
    }
    for (const AnimationEvent& e : events) {
        end = std::max(end, e.time);
    }
    return end;
}

}  // namespace engine
