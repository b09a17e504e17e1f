#pragma once

#include "engine/ui/effects/UIEffectEnums.h"
#include "engine/ui/effects/UIMeshEffect.h"

namespace engine {

// A colour gradient multiplied into the graphic's vertex colours. Horizontal runs from
// `color1` at the left to `color2` at the right, Vertical from `color1` at the top to
// `color2` at the bottom (both moved along by `offset1`, a fraction of the area), Angle
// from `color1` to `color2` along `rotation` degrees (0: to the right, counter-clockwise),
// and Diagonal blends the four corners (`color1` top left, `color2` top right, `color3`
// bottom left, `color4` bottom right), turned by `rotation` and moved by `offset2`. The
// area is the layout rectangle (Rect), the drawn geometry's bounds (Fit) or each quad
// (Split: every letter of a text gets the whole gradient). Angles follow the area's
// shape unless `ignoreAspectRatio`. Linear blends the colours in linear light.
class UIGradient : public UIMeshEffect {
    CROPLINE_COMPONENT(UIGradient, UIMeshEffect)
public:
    GradientDirection direction = GradientDirection::Horizontal;
    Color color1{1, 1, 1, 1};
    Color color2{1, 1, 1, 1};
    Color color3{1, 1, 1, 1};
    Color color4{1, 1, 1, 1};
    float rotation = 0.0f;
    float offset1 = 0.0f;
    Vector2 offset2{0.0f, 0.0f};
    GradientStyle gradientStyle = GradientStyle::Rect;
    GradientColorSpace colorSpace = GradientColorSpace::Uninitialized;
    bool ignoreAspectRatio = true;

    // The gradient's colour at a point given as a fraction of an area of `aspect`
    // (width / height): (0, 0) bottom left, (1, 1) top right.
    Color ColorAt(Vector2 normalized, float aspect) const;

    void ModifyMesh(UIMesh& mesh, const RectF& rect, const Graphic& graphic) override;

    static void Bind(TypeBuilder<UIGradient>& t);
};

}  // namespace engine
