/*
 * Runs a graphic's mesh effects in turn, each on the mesh the one before left, and holds the
 * geometry steps they share. PrependCopies goes through PrependCopiesWith, which swaps the mesh
 * into ScratchMesh and rebuilds it with CopySections. That scratch mesh is one static object, so
 * such calls must not nest or overlap on threads.
 */
#include "engine/ui/effects/UIMeshEffect.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(UIMeshEffect)

void UIMeshEffect::Bind(TypeBuilder<UIMeshEffect>&) {}

void UIMeshEffect::ApplyAll(const Graphic& graphic, UIMesh& mesh, const RectF& rect) {
    for (UIMeshEffect* effect : graphic.Owner().GetComponents<UIMeshEffect>()) {
        if (effect->IsActiveAndEnabled()) {
            effect->ModifyMesh(mesh, rect, graphic);
        }
    }
}

namespace mesh_effects {

namespace detail {

UIMesh& ScratchMesh() {
    static UIMesh scratch;
    return scratch;
}

// The vertices must already sit in `to` from `base` on: with base 4, indices 0, 1, 2 become 4, 5,
// 6. `from` and `to` must be different meshes, as `to` grows while `from` is read.
void CopySections(const UIMesh& from, std::uint32_t base, UIMesh& to) {
    for (const UIMesh::Section& s : from.sections) {
        UIMesh::Section copy;
        copy.texture = s.texture;
        copy.firstIndex = static_cast<std::uint32_t>(to.indices.size());
        copy.indexCount = s.indexCount;
        for (std::uint32_t i = 0; i < s.indexCount; ++i) {
            to.indices.push_back(base + from.indices[s.firstIndex + i]);
        }
        to.sections.push_back(copy);
    }
}

}  // namespace detail

void PrependCopies(UIMesh& mesh, const std::vector<Vector2>& offsets, Color color,
                   bool useVertexAlpha) {
    PrependCopiesWith(mesh, offsets, [&](const UIVertex& v, std::size_t) {
        return Color{color.r, color.g, color.b, useVertexAlpha ? color.a * v.color.a : color.a};
    });
}

RectF Bounds(const UIMesh& mesh) {
    if (mesh.vertices.empty()) {
        return {};
    }
    // Starting at a real vertex rather than 0 keeps the origin out of the bounds.
    float x0 = mesh.vertices[0].position.x, x1 = x0;
    float y0 = mesh.vertices[0].position.y, y1 = y0;
    for (const UIVertex& v : mesh.vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace mesh_effects

}  // namespace engine
