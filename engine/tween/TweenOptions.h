#pragma once

#include <functional>

#include "engine/tween/EaseType.h"
#include "engine/tween/LoopType.h"

namespace engine {

// The options every tween takes. Delays are always waited in game time (they stretch with
// the time scale); `ignoreTimeScale` makes only the runs themselves go by real time.
struct TweenOptions {
    float time = 1.0f;          // seconds of one run
    float speed = 0.0f;         // > 0: units (or degrees) per second, in place of `time`
    float delay = 0.0f;         // before the first run
    float loopDelay = 0.0f;     // before each repetition
    bool loopEndDelay = false;  // ping-pong: wait `loopDelay` before each backward run too
    bool isLocal = true;        // moves and rotations in the parent's space
    EaseType ease = EaseType::easeOutExpo;
    bool ignoreTimeScale = false;
    LoopType loop = LoopType::none;
    std::function<void()> onStart;     // at the start of every run
    std::function<void()> onComplete;  // at the end of every run
};

}  // namespace engine
