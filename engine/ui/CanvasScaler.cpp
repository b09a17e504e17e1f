/*
 * Works out the pixels per canvas unit for a screen size, from the fixed scaleFactor or from the
 * screen's ratios to the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

CROPLINE_REGISTER_COMPONENT(CanvasScaler)

void CanvasScaler::Bind(TypeBuilder<CanvasScaler>& t) {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == CanvasScaleMode::ConstantPixelSize) {
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    }
    // A reference side of zero or less counts as 1, so the divisions below never divide by zero.
    float rw = referenceResolution.x > 0.0f ? referenceResolution.x : 1.0f;
    float rh = referenceResolution.y > 0.0f ? referenceResolution.y : 1.0f;
    float wr = screenWidth / rw;
    float hr = screenHeight / rh;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(wr, hr);
        case ScreenMatchMode::Shrink:
            return std::max(wr, hr);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log2 space lets opposite ratios cancel: ratios 2 and 0.5 at m = 0.5 give log 0
    // and scale 1, where a plain average gives 1.25.
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float log = std::log2(wr) + (std::log2(hr) - std::log2(wr)) * m;
    return std::exp2(log);
}

}  // namespace engine
