#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/TouchArea.h"

namespace engine {

// An on-screen stick for touch screens: a finger (or the mouse's primary button) that
// goes down inside its area takes it, and the finger's offset from where it landed (or
// from the fixed centre), over the stick's radius, is its value: -1..1 on each axis, up
// positive. It writes that value into the named virtual axes, so controls that read
// "Horizontal" and "Vertical" work with keys and with the stick alike. Areas and sizes
// are fractions of the screen, measured from its top left; the UI draws the stick from
// Origin() and Knob().
class VirtualJoystick : public Component {
    CROPLINE_COMPONENT(VirtualJoystick, Component)
public:
    Vector2 areaMin{0.0f, 0.35f};
    Vector2 areaMax{0.45f, 1.0f};
    float radius = 0.12f;  // of the screen's height
    float deadZone = 0.1f;
    bool floating = true;  // the stick centres where the finger lands; else at `center`
    Vector2 center{0.16f, 0.75f};
    std::string horizontalAxis = "Horizontal";  // empty: not written
    std::string verticalAxis = "Vertical";
    bool ignorePointerOverUI = false;  // do not start on a pointer the UI has taken

    static void Bind(TypeBuilder<VirtualJoystick>& t);

    float Horizontal() const { return value_.x; }
    float Vertical() const { return value_.y; }
    bool IsHeld() const { return area_.Holding(); }
    // Screen pixels from the top left: where the stick is centred, where the knob is.
    Vector2 Origin() const { return origin_; }
    Vector2 Knob() const { return knob_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Write();
    TouchArea area_;
    Vector2 origin_;
    Vector2 knob_;
    Vector2 value_;
};

}  // namespace engine
