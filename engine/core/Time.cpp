/*
 * Checks and stores the clock's settings, keeping the old value when a new one is refused, and
 * restores the starting state.
 */
#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void Time::SetTimeScale(float scale) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(scale >= 0.0f) || std::isinf(scale)) {
        Log::Error("Time scale must be a finite value of 0 or more; keeping " +
                   std::to_string(scale_));
        return;
    }
    scale_ = scale;
}

void Time::SetFixedDeltaTime(float step) {
    if (!(step > 0.0f)) {
        Log::Error("The physics step must be positive; keeping " + std::to_string(fixedDelta_));
        return;
    }
    fixedDelta_ = step;
}

void Time::Reset() {
    scale_ = 1.0f;
    delta_ = unscaledDelta_ = 0.0f;
    fixedDelta_ = 0.02f;
    gameTime_ = realTime_ = 0.0;
    frameCount_ = 0;
    inFixedStep_ = false;
}

}  // namespace engine
