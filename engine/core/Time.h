#pragma once

#include <cstdint>

namespace engine {

// The game clock. Game time advances by each frame's real time multiplied by the time
// scale; physics steps are fixed steps of game time. Real time since start ignores the
// scale. The world advances it once per frame; everything reads it.
class Time {
public:
    static float TimeScale() { return scale_; }
    // Negative values are refused (logged, kept as they were); tiny positive scales such as
    // 1e-7 freeze play while the real-time clock goes on.
    static void SetTimeScale(float scale);

    // Game seconds of this frame, or of this physics step inside a fixed step.
    static float DeltaTime() { return inFixedStep_ ? fixedDelta_ : delta_; }
    static float UnscaledDeltaTime() { return unscaledDelta_; }
    static float FixedDeltaTime() { return fixedDelta_; }
    static void SetFixedDeltaTime(float step);
    static double GameTime() { return gameTime_; }
    static double RealTimeSinceStartup() { return realTime_; }
    static std::uint64_t FrameCount() { return frameCount_; }
    static bool InFixedStep() { return inFixedStep_; }

    // Longest real frame time that counts as one frame: a stall (a breakpoint, a slow
    // load) does not turn into a burst of physics steps.
    static constexpr float MaximumFrameTime = 1.0f / 3.0f;

    static void Reset();

private:
    friend class World;
    static inline float scale_ = 1.0f;
    static inline float delta_ = 0.0f;
    static inline float unscaledDelta_ = 0.0f;
    static inline float fixedDelta_ = 0.02f;
    static inline double gameTime_ = 0.0;
    static inline double realTime_ = 0.0;
    static inline std::uint64_t frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace engine
