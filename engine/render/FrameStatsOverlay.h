#pragma once

#include <string>

#include "engine/render/PassTimer.h"
#include "engine/render/RenderFrameStats.h"

namespace engine {

class UiPass;
struct RenderFrame;

// The developer's frame figures: per pass CPU (and GPU) milliseconds, the CPU of all the
// process's threads per frame, frame times and memory, averaged over the last frames. Off
// unless a developer turns it on (the game's --frame-stats); then the render system records
// every frame and draws the figures in the window's top left corner. The figures outlive
// the render system, so a run can print them when it ends.
class FrameStatsOverlay {
public:
    static void Enable(bool on);
    static bool Enabled();
    // One finished frame: its pass times (the swap included) and counters.
    static void Record(const PassTimes& times, const RenderFrameStats& stats, bool gpuTiming);
    // The averages over the recorded window of frames, several lines; empty before any.
    static std::string Summary();
    // Forgets every recorded frame (a new measurement).
    static void Reset();
    // A field of /proc/self/smaps_rollup ("Rss", "Anonymous") or of /proc/self/status
    // ("VmHWM") in MB; -1 where the system does not give it.
    static double ProcessMemoryMb(const char* key);

    void Draw(RenderFrame& frame, UiPass& ui, int width, int height);

private:
    std::string text_;
    double textAt_ = -1;  // when the shown text was made (s)
};

}  // namespace engine
