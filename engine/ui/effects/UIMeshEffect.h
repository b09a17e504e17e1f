#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/RectF.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Graphic;

// A component that changes the geometry its object's graphic makes each frame (shadow
// copies drawn beneath it, recoloured vertices, a band of light across it), before the
// canvas adds it to the UI draw list. The effects on one object run in component order;
// disabled effects, and effects on hidden objects, change nothing.
class UIMeshEffect : public Component {
    CROPLINE_COMPONENT(UIMeshEffect, Component)
public:
    // Changes `mesh`, the geometry `graphic` made for `rect` (its layout rectangle, in the
    // same local units as the mesh).
    virtual void ModifyMesh(UIMesh& mesh, const RectF& rect, const Graphic& graphic) = 0;

    // Runs every enabled effect on the graphic's object over its mesh.
    static void ApplyAll(const Graphic& graphic, UIMesh& mesh, const RectF& rect);

    static void Bind(TypeBuilder<UIMeshEffect>& t);
};

// Shared geometry steps of the effects.
namespace mesh_effects {

// Puts one copy of the whole mesh beneath it for each offset, in the order given (the
// first is drawn lowest), coloured `color`; with `useVertexAlpha` each copy's alpha is
// multiplied by the alpha of the vertex it copies.
void PrependCopies(UIMesh& mesh, const std::vector<Vector2>& offsets, Color color,
                   bool useVertexAlpha);
// The same with each copied vertex coloured by `colorOf(source vertex, copy number)`.
template <typename ColorOf>
void PrependCopiesWith(UIMesh& mesh, const std::vector<Vector2>& offsets, ColorOf&& colorOf);

// The smallest rectangle that holds every vertex (an empty one at the origin for none).
RectF Bounds(const UIMesh& mesh);

namespace detail {
// The mesh's copy before copies are added, kept between frames to spare allocations.
UIMesh& ScratchMesh();
void CopySections(const UIMesh& from, std::uint32_t base, UIMesh& to);
}  // namespace detail

template <typename ColorOf>
void PrependCopiesWith(UIMesh& mesh, const std::vector<Vector2>& offsets, ColorOf&& colorOf) {
    if (offsets.empty() || mesh.vertices.empty()) {
        return;
    }
    UIMesh& original = detail::ScratchMesh();
    original.vertices.swap(mesh.vertices);
    original.indices.swap(mesh.indices);
    original.sections.swap(mesh.sections);
    mesh.Clear();
    const auto count = static_cast<std::uint32_t>(original.vertices.size());
    mesh.vertices.reserve(original.vertices.size() * (offsets.size() + 1));
    mesh.indices.reserve(original.indices.size() * (offsets.size() + 1));
    std::uint32_t base = 0;
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        const Vector2 offset = offsets[k];
        for (const UIVertex& v : original.vertices) {
            mesh.vertices.push_back({v.position + offset, v.uv, colorOf(v, k)});
        }
        detail::CopySections(original, base, mesh);
        base += count;
    }
    mesh.vertices.insert(mesh.vertices.end(), original.vertices.begin(), original.vertices.end());
    detail::CopySections(original, base, mesh);
}

}  // namespace mesh_effects

}  // namespace engine
