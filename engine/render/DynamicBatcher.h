#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/StaticBatcher.h"

namespace engine {

class MeshRenderer;

// Merges small moving meshes (a vehicle's parts, the farmer) that share a material,
// texture, layer and shadow settings into one draw, re-made every frame in world space:
// far fewer draws for the same picture. Large meshes are left to draw on their own.
class DynamicBatcher {
public:
    static constexpr std::size_t kMaxVertices = 600;  // per merged mesh

    // Takes the renderers it can merge out of `renderers` (what stays is drawn alone) and
    // uploads this frame's merged meshes (the context must be current).
    void Build(std::vector<MeshRenderer*>& renderers);
    void Release(bool contextAlive);
    const std::vector<StaticBatcher::Batch*>& Batches() const { return live_; }

private:
    using Key = std::tuple<const Material*, const Texture*, int, bool, bool>;
    std::map<Key, std::unique_ptr<StaticBatcher::Batch>> batches_;
    std::vector<StaticBatcher::Batch*> live_;
};

}  // namespace engine
