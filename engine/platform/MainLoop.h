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

// Runs `step` until it returns false, as fast as it goes, without a window, then returns
// what `done` returns. On the desktop this is a plain loop. In a browser a page must not
// block: the steps run in slices of about 25 ms, one slice per animation frame, so the tab
// keeps taking input and painting; the call does not return there (the page's frame
// callbacks take over, as in RunWindowed), `done` runs after the last step, and the page
// is told the run has ended with its result. Whatever the two functions use must outlive
// the call (capture by value, or point to the heap).
int RunSteps(const std::function<bool()>& step, const std::function<int()>& done);

class MainLoop {
public:
    // Ends the loop after the current frame (the game's quit button, Application.Quit).
    static void RequestQuit();
    static bool QuitRequested();
    // Frames run since RunWindowed started.
    static long FrameCount();
    // Whether the game can end itself as a player expects: false in a browser, where a
    // page cannot close its own tab (a quit there would only leave a dead page).
    static bool CanQuit();
};

}  // namespace engine
