#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/MeshShape.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh: a generated shape described by its fields (see MeshShape), or one set in
// code. Static renderers (props that rarely move: crop plants, fences, buildings) are
// merged with their neighbours of the same material into a few large draws; they may
// still move, hide or change, which re-merges only their neighbourhood.
class MeshRenderer : public Renderer {
    CROPLINE_COMPONENT(MeshRenderer, Renderer)
public:
    MeshShape shape = MeshShape::Box;
    Vector3 size{1, 1, 1};
    int segments = 24;
    Vector2 uvScale{1, 1};
    int seed = 0;
    bool isStatic = false;

    static void Bind(TypeBuilder<MeshRenderer>& t);

    Kind GetKind() const override { return Kind::Mesh; }
    // The mesh drawn: the one set in code, else the shape's (shared between renderers).
    std::shared_ptr<const Mesh> GetMesh() const;
    // The same mesh without taking a share of it, for per-frame checks of thousands of
    // renderers; valid while the renderer keeps its shape or mesh.
    const Mesh* PeekMesh() const;
    // The mesh drawn where the renderer covers few pixels: round shapes and terrain with
    // fewer segments (same size and place, a coarser outline), every other mesh as is.
    std::shared_ptr<const Mesh> GetFarMesh() const;
    // Replaces the shape with a mesh made in code; null returns to the shape.
    void SetMesh(std::shared_ptr<const Mesh> mesh) { custom_ = std::move(mesh); }
    Bounds WorldBounds() const override;

    // The static batcher's place for this renderer (its bookkeeping, checked on use).
    mutable std::uint32_t batchEntry = ~0u;

private:
    std::shared_ptr<const Mesh> custom_;
    mutable std::shared_ptr<const Mesh> cached_;
    mutable MeshShapeDesc cachedDesc_{MeshShape::None};
    mutable std::shared_ptr<const Mesh> cachedFar_;
    mutable MeshShapeDesc cachedFarDesc_{MeshShape::None};
};

}  // namespace engine
