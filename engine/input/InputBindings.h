#pragma once

#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Which device inputs drive a named axis: keys pushing it to -1 and +1, and a gamepad
// axis (with a dead zone).
struct AxisBinding {
    std::string name;
    std::vector<KeyCode> negative;
    std::vector<KeyCode> positive;
    bool useGamepadAxis = false;
    GamepadAxis gamepadAxis = GamepadAxis::LeftX;
    std::vector<GamepadButton> gamepadNegative;
    std::vector<GamepadButton> gamepadPositive;
};

// Which device inputs hold a named button: keys, mouse buttons, gamepad buttons.
struct ButtonBinding {
    std::string name;
    std::vector<KeyCode> keys;
    std::vector<int> mouseButtons;
    std::vector<GamepadButton> gamepadButtons;
};

// The game's controls on a desktop and a gamepad. Defaults: WASD and the arrows walk and
// steer ("Horizontal", "Vertical"), Z/C sidestep ("Sidestep"), Space jumps and brakes
// ("Jump", "Brake"), E gets in and out ("Interact"), P pauses ("Pause"), the mouse
// buttons are "Fire1"/"Fire2"/"Fire3". "Mouse X", "Mouse Y" and "Mouse ScrollWheel" come
// from the pointer. Escape and the Android back key are the back key.
class InputBindings {
public:
    static std::vector<AxisBinding>& Axes();
    static std::vector<ButtonBinding>& Buttons();
    static void RestoreDefaults();

    static constexpr float kGamepadDeadZone = 0.15f;
    static constexpr float kMouseAxisPerPixel = 0.1f;
    static constexpr float kScrollAxisPerNotch = 0.1f;
};

}  // namespace engine
