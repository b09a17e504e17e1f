#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/render/Bounds.h"
#include "engine/render/GLES.h"
#include "engine/render/Matrix4.h"
#include "engine/render/PassTimer.h"
#include "engine/render/RenderFrameStats.h"
#include "engine/render/StaticBatcher.h"

namespace engine {

class Camera;
class GpuResources;
class MeshRenderer;
class Renderer;
class RenderTargets;

// What the passes of one drawn frame share: the renderers sorted for it, the sun's shadow
// once drawn, the GPU copies and pictures, and the frame's counters and timer.
struct RenderFrame {
    GpuResources& gpu;
    RenderTargets& targets;
    PassTimer& timer;
    RenderFrameStats stats;
    bool farMeshes = true;
    bool detailTextures = true;  // the quality level draws materials' detail textures

    std::vector<const StaticBatcher::Batch*> batches;  // static and dynamic
    std::vector<MeshRenderer*> dynamicMeshes;
    std::vector<Renderer*> generated;

    // The sun's shadow, once its pass has drawn it.
    bool shadowsOn = false;
    bool softShadows = false;
    Matrix4 shadowMatrix;
    float shadowStrength = 0;
    GLuint shadowTexture = 0;
    int shadowSize = 0;

    RenderFrame(GpuResources& g, RenderTargets& t, PassTimer& pt) : gpu(g), targets(t), timer(pt) {}

    // One indexed draw of the bound vertex array, counted.
    void Draw(GLsizei count, std::uint32_t firstIndex = 0);
    // Whether a batch is drawn with its far meshes from this camera: when a metre at its
    // nearest point covers few pixels of a view `pixelHeight` pixels high.
    bool UseFarMesh(const StaticBatcher::Batch& batch, const Camera& cam, Vector3 eye,
                    int pixelHeight) const;
    // Clears the per-frame lists and figures for the next frame.
    void Reset();
};

// Whether `layer` is in the culling mask.
inline bool InLayerMask(int layer, int mask) {
    return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
}

}  // namespace engine
