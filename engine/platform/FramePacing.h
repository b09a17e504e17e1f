#pragma once

namespace engine {

// Frame pacing of the windowed loop, set by the app's start-up from its settings:
// vertical sync (0 off, 1 every refresh, 2 every second one) and a target frame rate
// used when vertical sync is off (-1: 60 frames a second).
class FramePacing {
public:
    static int VSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : (count > 4 ? 4 : count); }
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps <= 0 ? -1 : fps; }
    // Seconds a frame should take when the loop paces itself.
    static double FrameSeconds() { return 1.0 / (targetFrameRate_ > 0 ? targetFrameRate_ : 60); }

private:
    static inline int vSyncCount_ = 1;
    static inline int targetFrameRate_ = -1;
};

}  // namespace engine
