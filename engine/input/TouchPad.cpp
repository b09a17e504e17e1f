/*
 * Turns the movement of one followed pointer into a per-frame value and writes it to virtual axes
 * on each update.
 */
#include "engine/input/TouchPad.h"

#include <algorithm>

#include "engine/core/FrameOrder.h"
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
        .ExecutionOrder(engine::frame_order::kOnScreenInput);
}

void TouchPad::Update() {
    const float h = static_cast<float>(Screen::Height());
    PointerState p;
    value_ = {};
    switch (area_.Update(areaMin, areaMax, ignorePointerOverUI, p)) {
        case TouchArea::Hold::Taken:
            // Only records the starting point, so landing gives no movement.
            last_ = {p.x, p.y};
            break;
        case TouchArea::Hold::Held: {
            Vector2 now{p.x, p.y};
            Vector2 d = now - last_;
            last_ = now;
            // Both directions divide by the height, so they feel alike: at sensitivity 10 and
            // height 1000, 50 pixels right gives 0.5. The max avoids dividing by zero.
            value_ = Vector2{d.x, -d.y} * (sensitivity / std::max(1.0f, h));
            break;
        }
        case TouchArea::Hold::None:
            break;
    }
    Write();
}

void TouchPad::Write() {
    TouchArea::WriteAxes(horizontalAxis, verticalAxis, value_);
}

// Virtual axes keep their last value, so without writing zero here they would stay pushed.
void TouchPad::OnDisable() {
    area_.Release();
    value_ = {};
    Write();
}

}  // namespace engine
