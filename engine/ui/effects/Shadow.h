#pragma once

#include "engine/ui/effects/UIMeshEffect.h"

namespace engine {

// A hard shadow: one copy of the graphic, `effectDistance` away (canvas units, y up),
// drawn beneath it in `effectColor`; with `useGraphicAlpha` the copy is as transparent as
// the graphic is where it lies.
class Shadow : public UIMeshEffect {
    CROPLINE_COMPONENT(Shadow, UIMeshEffect)
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;

    void ModifyMesh(UIMesh& mesh, const RectF& rect, const Graphic& graphic) override;

    static void Bind(TypeBuilder<Shadow>& t);
};

}  // namespace engine
