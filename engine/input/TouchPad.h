#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/TouchArea.h"

namespace engine {

// An on-screen drag area (looking and turning on touch screens): a finger that goes
// down inside it is followed, and its movement this frame, times `sensitivity` per
// screen-height fraction, is the pad's value (x right, y up). Optionally written into
// named virtual axes. Areas are fractions of the screen from its top left.
class TouchPad : public Component {
    CROPLINE_COMPONENT(TouchPad, Component)
public:
    Vector2 areaMin{0.45f, 0.0f};
    Vector2 areaMax{1.0f, 1.0f};
    float sensitivity = 10;      // value for a drag across the whole screen height
    std::string horizontalAxis;  // empty: not written
    std::string verticalAxis;
    bool ignorePointerOverUI = true;

    static void Bind(TypeBuilder<TouchPad>& t);

    float Horizontal() const { return value_.x; }
    float Vertical() const { return value_.y; }
    bool IsTouching() const { return area_.Holding(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Write();
    TouchArea area_;
    Vector2 last_;
    Vector2 value_;
};

}  // namespace engine
