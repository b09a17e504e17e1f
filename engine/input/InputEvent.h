#pragma once

#include <cstdint>
#include <string>

#include "engine/input/KeyCode.h"

namespace engine {

enum class GamepadAxis : std::uint8_t {
    LeftX,
    LeftY,
    RightX,
    RightY,
    LeftTrigger,
    RightTrigger,
    Count
};
enum class GamepadButton : std::uint8_t {
    South,
    East,
    West,
    North,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

// One input happening, in the engine's own terms: the platform layer turns device events
// into these, tests and scripted runs make them directly. Positions are screen pixels
// from the top left; pointer 0 is the mouse, touches are 1 and up.
struct InputEvent {
    enum class Type : std::uint8_t {
        Key,              // key, down
        PointerDown,      // pointerId, button (mouse: 0 primary, 1 secondary, 2 middle), x, y
        PointerUp,        // pointerId, button, x, y
        PointerMove,      // pointerId, x, y
        Scroll,           // dx, dy in wheel notches (y up: away from the player)
        GamepadAxisMove,  // axis, value -1..1 (y up)
        GamepadKey,       // gamepadButton, down
        Back,             // the back key as a gesture (Android back, Escape)
        ReleaseAll,       // focus lost: every key, button and touch lets go
        Text,             // text: typed characters (UTF-8), after any input method's composing
        Composition       // text: what an input method is composing (not typed yet; "" ends it)
    };
    Type type = Type::Key;
    KeyCode key = KeyCode::None;
    bool down = false;
    int pointerId = 0;
    int button = 0;
    float x = 0, y = 0;
    float dx = 0, dy = 0;
    GamepadAxis axis = GamepadAxis::LeftX;
    GamepadButton gamepadButton = GamepadButton::South;
    float value = 0;
    std::string text;
};

}  // namespace engine
