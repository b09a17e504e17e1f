#pragma once

#include <string>

namespace engine {

// How the game's window opens and how its main loop runs.
struct WindowOptions {
    std::string title = "Cropline";
    int width = 1280;  // window size in screen points (pixels on a high-DPI screen can be more)
    int height = 720;
    bool fullscreen = false;  // desktop-sized; F11 toggles
    bool resizable = true;
    bool highDpi = true;
    // Draw without a display (SDL's offscreen driver, EGL): render tests, screenshots.
    bool offscreen = false;
    // Main loop. A frame time > 0 advances every frame by exactly that (repeatable
    // screenshot runs); 0 measures real time.
    float fixedFrameTime = 0;
    int frames = -1;         // stop after this many frames (-1: until quit)
    std::string screenshot;  // with frames: a PNG of the last frame
};

}  // namespace engine
