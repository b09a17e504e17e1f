#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/render/ImageData.h"

namespace engine {

// Draws the world at the end of every frame through the window's GL ES 3 context:
// the sun's shadow map, every enabled camera in depth order (cameras with a target
// picture first), then the UI's draw list on top. It needs a current context (the
// window's); without one a frame draws nothing. The window swaps the picture.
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

    struct FrameStats {
        int drawCalls = 0;
        std::size_t triangles = 0;
        int cameras = 0;
        int staticBatches = 0;
        int dynamicBatches = 0;  // small moving meshes merged this frame
        int batchRebuilds = 0;
        int farBatchDraws = 0;  // batches drawn with their far meshes (camera passes)
        int shadowDrawCalls = 0;
        std::size_t shadowTriangles = 0;
        bool shadows = false;
    };
    const FrameStats& LastFrameStats() const;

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
