#pragma once

#include <string>
#include <string_view>

namespace engine {

// Named input axes and buttons, as the game reads them ("Horizontal", "Vertical",
// "Mouse X", "Jump"...). Devices feed them each frame; on-screen controls and scripted runs
// set virtual values, which add to the device values (an axis is clamped to -1..1).
class Input {
public:
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // Virtual values: they stay until changed (an on-screen joystick, a script's "axis").
    static void SetVirtualAxis(std::string_view name, float value);
    static float VirtualAxis(std::string_view name);
    static void SetVirtualButton(std::string_view name, bool down);

    // Device values of this frame, written by the platform layer.
    static void SetDeviceAxis(std::string_view name, float value);
    static void SetDeviceButton(std::string_view name, bool down);

    // Ends a frame: what was down becomes "held", so Down/Up read true for one frame only.
    static void EndFrame();
    static void Reset();
};

}  // namespace engine

namespace engine {

// One pointer: the mouse (id 0) or a touch (ids from 1). Positions are in screen pixels,
// origin top-left.
struct PointerState {
    int id = 0;
    float x = 0, y = 0;
    bool down = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

}  // namespace engine
