#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Value.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/RectF.h"

namespace engine {

class Graphic;
class RectTransform;

// One graphic of the frame, in draw order, with everything the canvas worked out for it.
struct UIElement {
    Graphic* graphic = nullptr;  // valid until the frame's destroys; see `handle`
    ComponentHandle handle;
    Affine2 screen;  // local units to screen pixels
    RectF rect;      // its layout rectangle, local units
    RectF clip;      // screen pixels, when `clipped`
    bool clipped = false;
    float alpha = 1.0f;          // the alpha groups' product
    bool blocksRaycasts = true;  // no alpha group above turned hits off
    float pixelScale = 1.0f;     // pixels per canvas unit of its canvas
};

// The layout pass over every live canvas: places each layout rectangle for the current
// screen size (layout groups and size fitters first, then children), combines alpha
// groups and clip masks, and lists the graphics in draw order: canvases by sorting order
// then scene order, and within a canvas depth-first in hierarchy order (later siblings
// on top).
class UILayout {
public:
    static void Update();
    static const std::vector<UIElement>& Elements();
    // Counts layout passes (from 1).
    static std::uint64_t Stamp();

    // Graphics under a screen point that take hits (raycast target, active, inside their
    // rectangle, clip masks and alpha test, no blocking alpha group), topmost first.
    static void RaycastAll(Vector2 screen, std::vector<Graphic*>& out);
    static Graphic* Raycast(Vector2 screen);
};

}  // namespace engine
