/*
 * Binds the shadow's settings and puts a single copy of the mesh, shifted by effectDistance,
 * beneath the graphic's own geometry.
 */
#include "engine/ui/effects/Shadow.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(Shadow)

void Shadow::Bind(TypeBuilder<Shadow>& t) {
    t.Field("effectColor", &Shadow::effectColor)
        .Field("effectDistance", &Shadow::effectDistance)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

void Shadow::ModifyMesh(UIMesh& mesh, const RectF&, const Graphic&) {
    mesh_effects::PrependCopies(mesh, {effectDistance}, effectColor, useGraphicAlpha);
}

}  // namespace engine
