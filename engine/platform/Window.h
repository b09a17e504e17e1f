#pragma once

#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/platform/SdlEventTranslator.h"
#include "engine/platform/WindowOptions.h"

struct SDL_Window;

namespace engine {

// The game's window and its GL ES 3 context (made current on open). It keeps Screen's
// size current, turns SDL's events into input for Input, passes focus and pause changes
// to the world, and toggles fullscreen on F11. One window is open at a time.
class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False with the reason (no display, no GL ES 3) in `error`. A window that is not
    // offscreen needs a display: see DisplayAvailable.
    bool Open(const WindowOptions& options, std::string& error);

    // True when SDL's video system reaches a display a person can see (X11, Wayland,
    // KMS/DRM). Without one SDL falls back by itself to drivers that show nothing
    // (offscreen, dummy); those count as no display here, also when SDL_VIDEODRIVER names
    // them, so that a windowed run never goes on invisibly: drawing without a display is
    // what WindowOptions::offscreen (the --offscreen flag) is for. False with the reason
    // in `why`. Starts and stops the video system; fast when there is no display.
    static bool DisplayAvailable(std::string& why);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }
    static Window* Current();

    // Handles every pending event. Window events are taken here; input goes to Input's
    // queue for the next frame. Text input (SDL's, with the input method's composition) is
    // on exactly while a UI field asks for it (UIEventSystem::TextInput), so typing
    // elsewhere sends no text; in a browser the page's own text entry takes it instead.
    void PollEvents();
    void Swap();

    bool QuitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const { return fullscreen_; }
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    // 0 off, 1 every refresh, 2 every second; false when the driver refuses.
    bool SetVSync(int count);
    bool Offscreen() const { return offscreen_; }

    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    // Drawable pixels per window point (2 on a typical high-DPI screen).
    float PixelScale() const { return pixelScale_; }

private:
    void UpdateSize();
    void SetIcon();
    void HandleWindowEvent(const void* sdlEvent);
    void SyncTextInput();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    bool fullscreen_ = false;
    bool quit_ = false;
    bool ownsVideo_ = false;
    bool ownsControllers_ = false;
    bool textInput_ = false;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    float pixelScale_ = 1;
    SdlEventTranslator translator_;
    std::vector<InputEvent> pending_;
    std::vector<void*> controllers_;
};

}  // namespace engine
