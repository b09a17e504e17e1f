#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The root of a screen-space widget tree: its rectangle is the whole screen in canvas
// units (pixels divided by the scale factor of a CanvasScaler on the same object). Canvases
// draw in ascending `sortingOrder`, then in scene order; a canvas nested in another draws
// as part of it unless `overrideSorting` gives it its own place in that order.
class Canvas : public Component {
    CROPLINE_COMPONENT(Canvas, Component)
public:
    std::int32_t sortingOrder = 0;
    bool overrideSorting = false;

    // Pixels per canvas unit, from the last layout pass.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float s) { scaleFactor_ = s; }
    // True for a canvas with no canvas above it, or with its own sorting.
    bool IsRootCanvas() const { return overrideSorting || !HasCanvasAbove(); }
    bool HasCanvasAbove() const;

    // The enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& All();

    static void Bind(TypeBuilder<Canvas>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
