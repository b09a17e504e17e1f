#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/render/ImageData.h"
#include "engine/render/PassTimer.h"
#include "engine/render/RenderFrameStats.h"

namespace engine {

// Draws the world at the end of every frame through the window's GL ES 3 context:
// the sun's shadow map, every enabled camera in depth order (cameras with a target
// picture first), then the UI's draw list on top. Each pass lives in its own type
// (ShadowPass, CameraPass with SkyPass, UiPass); this one orders them and times them. It needs a
// current context (the window's); without one a frame draws nothing. The window swaps the picture.
class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem* Instance();

    void EndFrame() override;
    // Draws the current scenes now; false without a GL context (or when GL ES 3 cannot
    // be used, logged once).
    bool Render();

    using FrameStats = RenderFrameStats;
    const FrameStats& LastFrameStats() const;
    // CPU (and, where the driver has timer queries, GPU) milliseconds of each pass of the
    // last frame drawn; the swap's CPU time arrives through AddPresentTime.
    const PassTimes& LastPassTimes() const;
    bool GpuTiming() const;
    // GPU timestamps around the passes (where the driver has them): off by default, on
    // while the developer overlay shows or a benchmark asks.
    void SetGpuTiming(bool on);
    // The window's buffer swap of the frame just drawn took `cpuMs` of this thread's CPU:
    // counted in its present pass.
    void AddPresentTime(double cpuMs);

    // The last drawn screen picture (top row first) or a named camera target's; false
    // when there is none. These wait for the GPU: for tests, screenshots and tools.
    bool ReadScreen(ImageData& out);
    bool ReadRenderTarget(const std::string& name, ImageData& out);
    // Far meshes for batches that cover few pixels: on by default; off draws every batch in
    // full, to compare pictures and costs.
    void SetFarMeshes(bool on);
    // Blocks until every command sent has been carried out (benchmarks).
    void Finish();
    // The GL renderer string ("llvmpipe ..."), empty before the first frame.
    const std::string& DeviceName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
