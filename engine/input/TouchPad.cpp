#include "engine/input/TouchPad.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(TouchPad)

void TouchPad::Bind(TypeBuilder<TouchPad>& t) {
    t.Field("areaMin", &TouchPad::areaMin)
        .Field("areaMax", &TouchPad::areaMax)
        .Field("sensitivity", &TouchPad::sensitivity)
        .Field("horizontalAxis", &TouchPad::horizontalAxis)
        .Field("verticalAxis", &TouchPad::verticalAxis)
        .Field("ignorePointerOverUI", &TouchPad::ignorePointerOverUI)
        .ExecutionOrder(-1000);
}

void TouchPad::Update() {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    PointerState p;
    value_ = {};
    if (pointer_ >= 0 && (!Input::FindPointer(pointer_, p) || !p.down)) {
        pointer_ = -1;
    }
    if (pointer_ < 0) {
        for (int i = 0; i < Input::PointerCount(); ++i) {
            PointerState c = Input::Pointer(i);
            float nx = c.x / w, ny = c.y / h;
            bool inside = nx >= areaMin.x && nx <= areaMax.x && ny >= areaMin.y && ny <= areaMax.y;
            if (c.pressedThisFrame && c.down && inside &&
                !(ignorePointerOverUI && Input::IsPointerOverUI())) {
                pointer_ = c.id;
                last_ = {c.x, c.y};
                break;
            }
        }
    } else {
        Vector2 now{p.x, p.y};
        Vector2 d = now - last_;
        last_ = now;
        value_ = Vector2{d.x, -d.y} * (sensitivity / std::max(1.0f, h));
    }
    Write();
}

void TouchPad::Write() {
    if (!horizontalAxis.empty()) {
        Input::SetVirtualAxis(horizontalAxis, value_.x);
    }
    if (!verticalAxis.empty()) {
        Input::SetVirtualAxis(verticalAxis, value_.y);
    }
}

void TouchPad::OnDisable() {
    pointer_ = -1;
    value_ = {};
    Write();
}

}  // namespace engine
