#pragma once

#include <string>
#include <string_view>

#include "engine/core/math/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

// One pointer: the mouse (id 0) or a touch (ids from 1). Positions are in screen pixels,
// origin top-left.
struct PointerState {
    int id = 0;
    float x = 0, y = 0;
    bool down = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    float deltaX = 0, deltaY = 0;  // movement this frame, pixels
    bool isTouch = false;
};

// Named input axes and buttons, as the game reads them ("Horizontal", "Vertical",
// "Mouse X", "Jump"...). Devices feed them each frame; on-screen controls and scripted runs
// set virtual values, which add to the device values (an axis is clamped to -1..1, except
// the pointer's "Mouse X", "Mouse Y" and "Mouse ScrollWheel", which are this frame's
// movement: 0.1 per pixel and per wheel notch).
//
// Device input arrives as InputEvents (from the window, or injected by tests and scripted
// runs) and takes effect at the next BeginFrame, in the order it came; a key tapped within
// one frame still reads as pressed that frame. The keys behind the named axes and buttons
// are listed in InputBindings.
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

    // Keys.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();

    // Mouse buttons 0 (primary), 1 (secondary), 2 (middle). While fingers touch the
    // screen, the first finger acts as the mouse's primary button and position.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    static Vector2 MouseDelta();
    // Wheel notches this frame (y: away from the player is positive).
    static Vector2 ScrollDelta();

    // Every pointer: the mouse (once it has been seen) and each finger down or lifted
    // this frame, in the order they arrived.
    static int PointerCount();
    static PointerState Pointer(int index);
    // The pointer with that id; false when there is none.
    static bool FindPointer(int id, PointerState& out);
    static int TouchCount();

    // Written by the UI every frame: whether the primary pointer is over a UI element
    // that takes pointer input. World controls (camera drags) read it.
    static void SetPointerOverUI(bool over);
    static bool IsPointerOverUI();

    // The back key this frame: Escape on desktops, the back key on Android.
    static bool BackPressed();
    // This frame's presses (keys, named buttons, mouse buttons, the back key) reach nothing
    // from here on: what is drawn over the game (a full-screen ad) has taken them.
    static void SwallowPresses();

    // Text typed this frame (UTF-8, in order), and what an input method is composing now
    // (shown at the caret of a field being edited, not yet part of its text). The platform
    // delivers text only while a field asks for it (UIEventSystem::TextInput).
    static const std::string& TypedText();
    static const std::string& CompositionText();

    static float GamepadAxisValue(GamepadAxis axis);
    static bool GamepadButtonHeld(GamepadButton button);

    // Device input: queued now, applied at the next BeginFrame.
    static void QueueEvent(const InputEvent& event);
    static void InjectKey(KeyCode key, bool down);
    static void InjectPointerDown(int pointerId, float x, float y, int button = 0);
    static void InjectPointerMove(int pointerId, float x, float y);
    static void InjectPointerUp(int pointerId, float x, float y, int button = 0);
    static void InjectScroll(float dy, float dx = 0);
    static void InjectBack();
    static void InjectText(const std::string& utf8);
    static void InjectGamepadAxis(GamepadAxis axis, float value);
    static void InjectGamepadButton(GamepadButton button, bool down);

    // Starts a frame: applies the queued events, then derives the named axes and buttons.
    static void BeginFrame();
    // Ends a frame: what was down becomes "held", so Down/Up read true for one frame only;
    // this frame's presses, releases, movement and lifted fingers are forgotten. Calling
    // it twice in a row is harmless.
    static void EndFrame();
    static void Reset();
};

}  // namespace engine
