#include "engine/input/VirtualJoystick.h"

#include <algorithm>
#include <cmath>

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
        .ExecutionOrder(-1000);
}

void VirtualJoystick::Update() {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    PointerState p;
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
                origin_ = floating ? Vector2{c.x, c.y} : Vector2{center.x * w, center.y * h};
                p = c;
                break;
            }
        }
    }
    if (pointer_ < 0) {
        value_ = {};
        knob_ = origin_ = {center.x * w, center.y * h};
        Write();
        return;
    }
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
        value_ = Vector2{off.x, -off.y} * (scaled / std::max(len, 1e-6f));
    }
    Write();
}

void VirtualJoystick::Write() {
    if (!horizontalAxis.empty()) {
        Input::SetVirtualAxis(horizontalAxis, value_.x);
    }
    if (!verticalAxis.empty()) {
        Input::SetVirtualAxis(verticalAxis, value_.y);
    }
}

void VirtualJoystick::OnDisable() {
    pointer_ = -1;
    value_ = {};
    Write();
}

}  // namespace engine
