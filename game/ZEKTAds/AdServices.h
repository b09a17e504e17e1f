#pragma once

#include <functional>
#include <string>

namespace game {

// Calls from the ads framework into services that other parts of the game own: the rating
// prompt, the gameplay settings, the notifications and tracking-consent handlers, and the
// platform's network reachability. Each owner installs its hook when it is built; until
// then an empty hook does nothing (reachability then reads as reachable).
struct AdServices {
    // The rating prompt counts a rating event ("GameComplete", "StartButtonPress", ...).
    static inline std::function<void(const std::string& eventName)> ReportRatingEvent;
    // Applies the gameplay settings' vertical sync count and target frame rate and stores
    // their level count under "TotalLevels". May throw AdStartupError.
    static inline std::function<void()> ApplyGameplaySettings;
    // Creates the tracking-consent handler and the notifications handler (which schedules
    // the play reminder).
    static inline std::function<void()> CreateTrackingConsentHandler;
    static inline std::function<void()> CreateNotificationsHandler;
    // True when the platform reports any network reachability.
    static inline std::function<bool()> IsNetworkReachable;

    static void Reset() {
        ReportRatingEvent = nullptr;
        ApplyGameplaySettings = nullptr;
        CreateTrackingConsentHandler = nullptr;
        CreateNotificationsHandler = nullptr;
        IsNetworkReachable = nullptr;
    }
};

}  // namespace game
