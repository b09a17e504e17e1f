#pragma once

#include <string>

namespace engine::web {

// The page around the game's canvas (web/shell.html and web/cropline.js): what the engine
// tells it and asks of it. Every call is a no-op-safe message to the page's script.
class BrowserPage {
public:
    // A message over the canvas that stays (WebGL 2 missing, the game cannot start).
    static void ShowError(const std::string& message);
    // The first frame is on the canvas: the loading screen goes.
    static void FirstFrameShown();
    // The game's loop has ended (its own quit): the page says so and offers a reload.
    static void GameEnded();
    // A run without a window (the page's headless autoplay) has ended with this exit code.
    static void StepsEnded(int exitCode);
    // A note the player can dismiss (storage unavailable, notifications refused).
    static void ShowNotice(const std::string& message);
    // Opens the address in a new tab; false when the browser blocked it.
    static bool OpenInNewTab(const std::string& address);
    // The browser's own view of the network (navigator.onLine).
    static bool IsOnline();
    // Shows a notification through the Notification API when the player allowed it;
    // false when notifications are unsupported, refused or not yet asked for.
    static bool ShowNotification(const std::string& title, const std::string& body);
    // Asks for notification permission (the browser may only ask after a gesture).
    static void RequestNotificationPermission();
    // Writes a line that the page test reads (console.log), beside the game's own log.
    static void Print(const std::string& line);
};

}  // namespace engine::web
