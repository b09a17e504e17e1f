#pragma once

#include <functional>
#include <string>

namespace game {

// Calls from the ads framework into services that other parts of the game own: the rating
// prompt and the gameplay settings. Each owner installs its hook when it is built; until
// then an empty hook does nothing.
struct AdServices {
    // The rating prompt counts a rating event ("GameComplete", "StartButtonPress", ...).
    static inline std::function<void(const std::string& eventName)> ReportRatingEvent;
    // Applies the gameplay settings' vertical sync count and target frame rate and stores
    // their level count under "TotalLevels". May throw AdStartupError.
    static inline std::function<void()> ApplyGameplaySettings;

    static void Reset() {
        ReportRatingEvent = nullptr;
        ApplyGameplaySettings = nullptr;
    }
};

}  // namespace game
