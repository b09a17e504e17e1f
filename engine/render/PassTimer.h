#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/GLES.h"

namespace engine {

// The parts of a drawn frame that are timed apart.
enum class RenderPass {
    Prepare,    // sorting renderers, batching, camera order
    Shadow,     // the sun's depth picture
    MapCamera,  // cameras that draw into pictures (the minimap)
    Scene,      // the screen cameras, without their sky
    Sky,        // the sky dome of every camera
    Ui,         // the UI's draw list
    Present,    // the upscale of a scaled scene and the window's buffer swap
    Overlay,    // the developer's frame figures
    Count
};
constexpr int kRenderPassCount = static_cast<int>(RenderPass::Count);
const char* RenderPassName(RenderPass pass);

// Milliseconds per pass of one frame. CPU: the drawing thread's own CPU time while the pass
// ran (the driver's work on that thread included, its worker threads not). GPU: from the
// driver's timestamps around the pass, where it has them (`gpuValid`); they arrive a few
// frames late, so they belong to a slightly earlier frame than the CPU figures.
struct PassTimes {
    std::array<double, kRenderPassCount> cpuMs{};
    std::array<double, kRenderPassCount> gpuMs{};
    bool gpuValid = false;
    double CpuTotal() const;
    double GpuTotal() const;
};

// Splits a frame's time between passes. Begin/End may nest (the sky inside a camera pass):
// time is given to the innermost pass running, so the figures add up to the frame. On the
// GPU it places one timestamp query at every change of pass and reads each frame's back
// when the driver has it, never waiting for it.
class PassTimer {
public:
    // Call with the context current; GPU timing is used when the driver offers
    // GL_EXT_disjoint_timer_query with timestamps.
    void Init();
    void Release(bool contextAlive);
    // Whether the driver can time passes; they are timed only while someone asks
    // (SetGpuTiming), so that a player's frames carry no queries.
    bool GpuTimingAvailable() const { return available_; }
    void SetGpuTiming(bool on) { wanted_ = on; }
    bool GpuTiming() const { return available_ && wanted_; }

    void BeginFrame();
    void Begin(RenderPass pass);
    void End();
    // Closes the frame: `Last()` then holds its CPU figures (and the newest GPU figures).
    void EndFrame();
    // Adds CPU time spent outside the frame to the last frame's pass (the buffer swap).
    void AddToLast(RenderPass pass, double cpuMs);
    const PassTimes& Last() const { return last_; }

private:
    void Switch(RenderPass to);

    struct GpuFrame {
        std::vector<GLuint> queries;     // timestamps, in order
        std::vector<RenderPass> passes;  // the pass each interval belongs to
        std::size_t used = 0;
        bool pending = false;
    };
    static constexpr int kGpuFrames = 4;

    bool available_ = false;
    bool wanted_ = false;
    bool gpu_ = false;  // this frame places queries
    bool inFrame_ = false;
    std::vector<RenderPass> stack_;
    RenderPass current_ = RenderPass::Prepare;
    double mark_ = 0;
    PassTimes frame_, last_;
    std::array<GpuFrame, kGpuFrames> gpuFrames_{};
    std::uint64_t frameIndex_ = 0;
};

}  // namespace engine
