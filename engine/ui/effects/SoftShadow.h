#pragma once

#include "engine/ui/effects/UIEffectEnums.h"
#include "engine/ui/effects/UIMeshEffect.h"

namespace engine {

// A soft shadow. Outside (the default): layered copies of the graphic spread round its
// place, `offsetDistance` away towards `offsetAngle` (degrees, 0 to the right, 90 down),
// solid out to `spread` and fading over `size` canvas units, drawn beneath it. Inset: a
// band along the inside of the layout rectangle, deepest on the side the shadow falls
// from, fading inwards over `size`, drawn over it. The shadow starts from the colour that
// `bleedMode` names, with `color`'s alpha; `useCasterAlpha` multiplies in the graphic's
// alpha and `ignoreCasterColor` keeps the graphic's colours out of ImageColor. The draw
// list blends with alpha only, so Additive and Multiply are drawn as Normal.
class SoftShadow : public UIMeshEffect {
    CROPLINE_COMPONENT(SoftShadow, UIMeshEffect)
public:
    bool inset = false;
    float size = 32.0f;
    float spread = 0.0f;
    float offsetAngle = 90.0f;
    float offsetDistance = 8.0f;
    Color color{0.0f, 0.0f, 0.0f, 0.3f};
    SoftShadowBlendMode blendMode = SoftShadowBlendMode::Normal;
    bool useCasterAlpha = true;
    bool ignoreCasterColor = false;
    ColorBleedMode bleedMode = ColorBleedMode::Black;

    // The shadow's shift in canvas units (y up).
    Vector2 Offset() const;
    // The colour a shadow vertex takes over a caster vertex of colour `caster`, before the
    // layering share of alpha.
    Color ShadowColorOver(Color caster) const;

    void ModifyMesh(UIMesh& mesh, const RectF& rect, const Graphic& graphic) override;

    static void Bind(TypeBuilder<SoftShadow>& t);

private:
    void AddInnerBands(UIMesh& mesh, const RectF& rect, const Graphic& graphic) const;
};

}  // namespace engine
