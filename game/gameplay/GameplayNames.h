#pragma once

#include <string_view>

namespace game {

// Names of the gameplay scene's objects that components find by name, and of the messages
// they send one another. Content must use the same names.
struct GameplayNames {
    // The hub: GamePlayController and SelectedCharacter.
    static constexpr std::string_view GameController = "GameController";
    // The minimap's follow camera.
    static constexpr std::string_view MapCamera = "MapCamera";
    // The on-screen touch pad that turns the farmer when none is set on the controller.
    static constexpr std::string_view Touchpad = "Touchpad";
};

}  // namespace game
