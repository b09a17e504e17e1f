#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

// Once: plays to the end, holds the last pose and stops. Loop: starts over. PingPong:
// plays forwards then backwards. ClampForever: like Once but keeps counting as playing.
enum class WrapMode { Once, Loop, PingPong, ClampForever };
CROPLINE_ENUM(WrapMode, "Once", "Loop", "PingPong", "ClampForever")

// A call by method name on the clip's object when playback passes `time`, with `argument`
// as a text argument (none when empty): "Hide" at the end of a fade.
struct AnimationEvent {
    CROPLINE_RECORD(AnimationEvent)
    float time = 0.0f;
    std::string method;
    std::string argument;
    static void Bind(TypeBuilder<AnimationEvent>& t);
};

// A named clip: curves on the object and its children, events, and how it wraps. Clips
// are content, written in scene files and templates as fields of an Animation.
struct AnimationClip {
    CROPLINE_RECORD(AnimationClip)
    std::string name;
    WrapMode wrapMode = WrapMode::Once;
    float speed = 1.0f;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;

    // The time of the last key or event, in seconds of the clip.
    float Length() const;

    static void Bind(TypeBuilder<AnimationClip>& t);
};

}  // namespace engine
