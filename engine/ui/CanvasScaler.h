#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIEnums.h"

namespace engine {

// How a canvas on the same object maps canvas units to pixels. With ScaleWithScreenSize
// the screen is treated as `referenceResolution` scaled: MatchWidthOrHeight blends the width
// and height ratios logarithmically by `matchWidthOrHeight` (0 width, 1 height), Expand
// takes the smaller ratio (the whole reference area stays visible), Shrink the larger.
class CanvasScaler : public Component {
    CROPLINE_COMPONENT(CanvasScaler, Component)
public:
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    Vector2 referenceResolution{1280.0f, 720.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;

    float ScaleFor(float screenWidth, float screenHeight) const;

    static void Bind(TypeBuilder<CanvasScaler>& t);
};

}  // namespace engine
