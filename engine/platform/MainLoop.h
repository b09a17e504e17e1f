#pragma once

#include <functional>

#include "engine/platform/WindowOptions.h"

namespace engine {

// Opens the window, then calls `frame(realDelta)` once per frame until the player quits,
// `frame` returns false, MainLoop::RequestQuit() is called, or `options.frames` frames
// have run; then writes the screenshot (if asked) and closes the window. Each frame:
// window events and input are taken in, `frame` runs (the world's frame, which draws),
// the picture is shown, and the loop waits out the rest of the frame (vertical sync, or
// FramePacing's target rate). Returns 0, or 1 when the window cannot open or the
// screenshot cannot be written (the reason is logged).
int RunWindowed(const WindowOptions& options, const std::function<bool(float realDelta)>& frame);

class MainLoop {
public:
    // Ends the loop after the current frame (the game's quit button, Application.Quit).
    static void RequestQuit();
    static bool QuitRequested();
    // Frames run since RunWindowed started.
    static long FrameCount();
};

}  // namespace engine
