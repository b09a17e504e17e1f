#pragma once

#include "engine/ui/effects/Shadow.h"

namespace engine {

// An outline: a kind of shadow with four copies, one towards each diagonal by
// `effectDistance`, so the graphic gets an edge all round.
class Outline : public Shadow {
    CROPLINE_COMPONENT(Outline, Shadow)
public:
    void ModifyMesh(UIMesh& mesh, const RectF& rect, const Graphic& graphic) override;
};

}  // namespace engine
