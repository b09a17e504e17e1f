#pragma once

#include <cstdint>

namespace engine {

// Keyboard keys the game can read, by their place on a US layout (W is W on AZERTY too).
enum class KeyCode : std::uint16_t {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Home,
    End,
    PageUp,
    PageDown,
    AndroidBack,  // the device back key
    Count
};

constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::Count);

// "W", "Space", "LeftArrow"...; nullptr for None and out-of-range values.
const char* KeyCodeName(KeyCode key);
KeyCode KeyCodeFromName(const char* name);

}  // namespace engine
