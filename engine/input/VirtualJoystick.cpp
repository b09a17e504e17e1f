/*
 * Turns a held pointer into a two-axis value. Update() takes the hold state from the touch area,
 * fixes the origin when a hold begins, clamps the offset to the radius and rescales it past the
 * dead zone. Held or not, it ends in Write(), so the axes are refreshed on each update.
 */
#include "engine/input/VirtualJoystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameOrder.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(VirtualJoystick)

void VirtualJoystick::Bind(TypeBuilder<VirtualJoystick>& t) {
    t.Field("areaMin", &VirtualJoystick::areaMin)
        .Field("areaMax", &VirtualJoystick::areaMax)
        .Field("radius", &VirtualJoystick::radius)
        .Field("deadZone", &VirtualJoystick::deadZone)
        .Field("floating", &VirtualJoystick::floating)
        .Field("center", &VirtualJoystick::center)
        .Field("horizontalAxis", &VirtualJoystick::horizontalAxis)
        .Field("verticalAxis", &VirtualJoystick::verticalAxis)
        .Field("ignorePointerOverUI", &VirtualJoystick::ignorePointerOverUI)
        // Before the controls that read its axes.
        .ExecutionOrder(engine::frame_order::kOnScreenInput);
}

void VirtualJoystick::Update() {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    PointerState p;
    TouchArea::Hold hold = area_.Update(areaMin, areaMax, ignorePointerOverUI, p);
    if (hold == TouchArea::Hold::Taken) {
        origin_ = floating ? Vector2{p.x, p.y} : Vector2{center.x * w, center.y * h};
    }
    if (hold == TouchArea::Hold::None) {
        value_ = {};
        // Recomputed on each idle update, so the resting place follows a change of screen size.
        knob_ = origin_ = {center.x * w, center.y * h};
        Write();
        return;
    }
    // At least one pixel, so a zero radius or height cannot cause a division by zero.
    float r = std::max(1.0f, radius * h);
    Vector2 off = Vector2{p.x, p.y} - origin_;
    float len = off.Length();
    if (len > r) {
        off = off * (r / len);
        len = r;
    }
    knob_ = origin_ + off;
    float mag = len / r;
    if (mag < deadZone) {
        value_ = {};
    } else {
        // Past the dead zone the value grows again from 0, so small pushes stay gentle.
        float scaled = (mag - deadZone) / std::max(1e-6f, 1.0f - deadZone);
        // With r 120, len 60 and deadZone 0.1, mag is 0.5 and the value's length is 0.4 / 0.9 =
        // 0.44. Screen y grows downwards, hence the minus.
        value_ = Vector2{off.x, -off.y} * (scaled / std::max(len, 1e-6f));
    }
    Write();
}

void VirtualJoystick::Write() {
    TouchArea::WriteAxes(horizontalAxis, verticalAxis, value_);
}

// Writes zeros itself, so a push held at this moment does not stay in the axes.
void VirtualJoystick::OnDisable() {
    area_.Release();
    value_ = {};
    Write();
}

}  // namespace engine
