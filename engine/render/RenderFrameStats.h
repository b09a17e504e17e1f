#pragma once

#include <cstddef>

namespace engine {

// What one drawn frame cost in draws and triangles (all passes together, the shadow pass's
// own share apart).
struct RenderFrameStats {
    int drawCalls = 0;
    std::size_t triangles = 0;
    int cameras = 0;
    int staticBatches = 0;
    int dynamicBatches = 0;  // small moving meshes merged this frame
    int batchRebuilds = 0;
    int batchSlotWrites = 0;  // static renderers rewritten in place in their batch
    int farBatchDraws = 0;    // batches drawn with their far meshes (camera passes)
    int shadowDrawCalls = 0;
    std::size_t shadowTriangles = 0;
    bool shadows = false;
    // The UI: batches shown from its kept layer, batches drawn directly, and whether the
    // layer was drawn anew this frame.
    int uiCachedBatches = 0;
    int uiLiveBatches = 0;
    bool uiLayerRedrawn = false;
};

}  // namespace engine
