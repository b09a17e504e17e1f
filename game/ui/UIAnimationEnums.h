#pragma once

#include <cstdint>

#include "engine/core/TypeBuilder.h"

// The enums of UI animation events. Their numbers are stored. Ease curves and loop types
// are the tweening package's (engine::EaseType, engine::LoopType).

namespace game {

enum class AnimationType : std::int32_t {
    Color = 0,
    Fade = 1,
    Look = 2,
    Move = 3,
    Rotate = 4,
    Scale = 5,
    Size = 6,
};
CROPLINE_ENUM(AnimationType, "Color", "Fade", "Look", "Move", "Rotate", "Scale", "Size")

// To: from the current value to the given one. From: jump to the given value and animate
// back to the current one.
enum class AnimationMethod : std::int32_t { To = 0, From = 1 };
CROPLINE_ENUM(AnimationMethod, "To", "From")

enum class AnimationEffect : std::int32_t { None = 0, Punch = 1, Shake = 2 };
CROPLINE_ENUM(AnimationEffect, "None", "Punch", "Shake")

// speed: the event's Speed is given to the tween instead of a duration; time: its Time is
// the duration in seconds.
enum class TimeBase : std::int32_t { speed = 0, time = 1 };
CROPLINE_ENUM(TimeBase, "speed", "time")

// When a view shows itself.
enum class UIViewStartBehavior : std::int32_t {
    DoNothing = 0,
    ShowOnStart = 1,
    ShowOnActivate = 2
};
CROPLINE_ENUM(UIViewStartBehavior, "DoNothing", "ShowOnStart", "ShowOnActivate")

}  // namespace game
