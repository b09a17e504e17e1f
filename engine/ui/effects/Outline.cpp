/*
 * Puts four tinted copies beneath the graphic, one for each combination of signs of
 * effectDistance's x and y.
 */
#include "engine/ui/effects/Outline.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(Outline)

void Outline::ModifyMesh(UIMesh& mesh, const RectF&, const Graphic&) {
    const Vector2 d = effectDistance;
    mesh_effects::PrependCopies(mesh, {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}},
                                effectColor, useGraphicAlpha);
}

}  // namespace engine
