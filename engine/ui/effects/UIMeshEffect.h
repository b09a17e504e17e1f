#pragma once

#include <cstddef>
#include <functional>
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
void PrependCopies(UIMesh& mesh, const std::vector<Vector2>& offsets,
                   const std::function<Color(const UIVertex&, std::size_t)>& colorOf);

// The smallest rectangle that holds every vertex (an empty one at the origin for none).
RectF Bounds(const UIMesh& mesh);

}  // namespace mesh_effects

}  // namespace engine
