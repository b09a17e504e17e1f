/*
 * Binds one pointer to a screen area and reports whether it was just taken, is still held or is
 * absent. The held pointer's id carries over between calls to Update, and a separate helper passes
 * a control's value on to the virtual axes.
 */
#include "engine/input/TouchArea.h"

#include "engine/core/Screen.h"

namespace engine {

TouchArea::Hold TouchArea::Update(Vector2 areaMin, Vector2 areaMax, bool ignorePointerOverUI,
                                  PointerState& state) {
    // The area is not tested here, so a held finger may slide outside it.
    if (pointer_ >= 0 && Input::FindPointer(pointer_, state) && state.down) {
        return Hold::Held;
    }
    pointer_ = -1;
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    for (int i = 0; i < Input::PointerCount(); ++i) {
        PointerState c = Input::Pointer(i);
        // On a 1000 by 500 screen, a pointer at (600, 100) becomes (0.6, 0.2).
        float nx = c.x / w, ny = c.y / h;
        bool inside = nx >= areaMin.x && nx <= areaMax.x && ny >= areaMin.y && ny <= areaMax.y;
        if (c.pressedThisFrame && c.down && inside &&
            !(ignorePointerOverUI && Input::IsPointerOverUI())) {
            pointer_ = c.id;
            state = c;
            return Hold::Taken;
        }
    }
    return Hold::None;
}

void TouchArea::WriteAxes(const std::string& horizontal, const std::string& vertical,
                          Vector2 value) {
    if (!horizontal.empty()) {
        Input::SetVirtualAxis(horizontal, value.x);
    }
    if (!vertical.empty()) {
        Input::SetVirtualAxis(vertical, value.y);
    }
}

}  // namespace engine
