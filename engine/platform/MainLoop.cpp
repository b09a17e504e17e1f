#include "engine/platform/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <ctime>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/platform/web/BrowserPage.h"
#endif

#include "engine/core/Log.h"
#include "engine/platform/FramePacing.h"
#include "engine/platform/Window.h"
#include "engine/render/ImageData.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
std::atomic<bool> quitRequested{false};
long frameCount = 0;

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// This thread's CPU time: the buffer swap's share of a frame is counted in the renderer's
// present pass.
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Sleeps most of the wait, then spins the last part: SDL_Delay overshoots by a millisecond
// or more on busy machines.
void WaitUntil(double deadline) {
    // With 16.7 ms left, the first pass sleeps 15 ms (15.2 cut to whole milliseconds) and later
    // passes spin through the rest; an oversleep just ends the wait.
    for (;;) {
        double left = deadline - Now();
        if (left <= 0) {
            return;
        }
        if (left > 0.002) {
            SDL_Delay(static_cast<Uint32>((left - 0.0015) * 1000.0));
        }
    }
}

bool WriteScreenshot(const std::string& file) {
    RenderSystem* r = RenderSystem::Instance();
    ImageData image;
    if (!r || !r->ReadScreen(image)) {
        Log::Error("Screenshot " + file + ": nothing was drawn (is the renderer running?)");
        return false;
    }
    std::string error;
    if (!image.WritePng(file, error)) {
        Log::Error("Screenshot " + error);
        return false;
    }
    Log::Debug("Screenshot written to " + file);
    return true;
}
}  // namespace

void MainLoop::RequestQuit() {
    quitRequested = true;
}
bool MainLoop::QuitRequested() {
    return quitRequested;
}
long MainLoop::FrameCount() {
    return frameCount;
}
bool MainLoop::CanQuit() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

#ifdef __EMSCRIPTEN__
namespace {
// Everything the browser's frame callback keeps. It lives on the heap: the page's main()
// never returns (the browser calls back each frame instead), and an exception that unwinds
// through a callback can reuse main()'s stack, so nothing the loop reads may live there.
struct BrowserLoop {
    Window window;
    WindowOptions options;
    std::function<bool(float)> frame;
    double last = 0;
};

void BrowserFrame(void* arg) {
    auto* loop = static_cast<BrowserLoop*>(arg);
    loop->window.PollEvents();
    bool quit = loop->window.QuitRequested() || quitRequested;
    if (!quit) {
        double now = Now();
        float delta = loop->options.fixedFrameTime > 0 ? loop->options.fixedFrameTime
                                                       : static_cast<float>(now - loop->last);
        loop->last = now;
        // A tab in the background gets no frames: after one, the game goes on from where
        // it was instead of leaping ahead.
        delta = std::min(delta, 0.25f);
        quit = !loop->frame(delta);
        if (++frameCount == 1) {
            web::BrowserPage::FirstFrameShown();
        }
        if (loop->options.frames >= 0 && frameCount >= loop->options.frames) {
            quit = true;
        }
    }
    if (quit) {
        // The page stays: it says the game has ended and offers to start it again.
        emscripten_cancel_main_loop();
        loop->window.Close();
        web::BrowserPage::GameEnded();
    }
}
}  // namespace

// The browser draws on its own schedule (requestAnimationFrame): the loop is the page's
// frame callback, with no pacing of its own, and this call does not return.
int RunWindowed(const WindowOptions& options, const std::function<bool(float)>& frame) {
    auto* loop = new BrowserLoop{};  // kept for the life of the page
    loop->options = options;
    loop->frame = frame;
    std::string error;
    if (!loop->window.Open(options, error)) {
        Log::Error("The window cannot open: " + error);
        web::BrowserPage::ShowError("WebGL 2 is not available in this browser: " + error);
        delete loop;
        return 1;
    }
    quitRequested = false;
    frameCount = 0;
    loop->last = Now();
    emscripten_set_main_loop_arg(BrowserFrame, loop, 0, 1);
    return 0;
}

namespace {
struct BrowserSteps {
    std::function<bool()> step;
    std::function<int()> done;
};

// A slice leaves the rest of a 30 ms stretch (two display refreshes at 60 Hz) to the
// browser: input, painting and timers run between slices.
constexpr double kSliceSeconds = 0.025;

void BrowserStepSlice(void* arg) {
    auto* steps = static_cast<BrowserSteps*>(arg);
    const double end = Now() + kSliceSeconds;
    do {
        if (!steps->step()) {
            emscripten_cancel_main_loop();
            const int result = steps->done();
            web::BrowserPage::StepsEnded(result);
            delete steps;
            return;
        }
    } while (Now() < end);
}
}  // namespace

int RunSteps(const std::function<bool()>& step, const std::function<int()>& done) {
    auto* steps = new BrowserSteps{step, done};  // kept until the last step
    emscripten_set_main_loop_arg(BrowserStepSlice, steps, 0, 1);
    return 0;
}
#else
int RunWindowed(const WindowOptions& options, const std::function<bool(float)>& frame) {
    Window window;
    std::string error;
    if (!window.Open(options, error)) {
        Log::Error("The window cannot open: " + error);
        return 1;
    }
    quitRequested = false;
    frameCount = 0;
    int vsync = -1;
    bool vsyncWorks = false;
    double last = Now();
    double next = last;
    int exitCode = 0;
    for (;;) {
        if (options.frames >= 0 && frameCount >= options.frames) {
            break;
        }
        if (FramePacing::VSyncCount() != vsync) {
            vsync = FramePacing::VSyncCount();
            vsyncWorks = !window.Offscreen() && vsync > 0 && window.SetVSync(vsync);
            if (!vsyncWorks) {
                window.SetVSync(0);
            }
        }
        window.PollEvents();
        if (window.QuitRequested() || quitRequested) {
            break;
        }
        double now = Now();
        float delta =
            options.fixedFrameTime > 0 ? options.fixedFrameTime : static_cast<float>(now - last);
        last = now;
        bool keepGoing = frame(delta);
        ++frameCount;
        bool lastFrame = !keepGoing || (options.frames >= 0 && frameCount >= options.frames);
        if (lastFrame && !options.screenshot.empty() && !WriteScreenshot(options.screenshot)) {
            exitCode = 1;
        }
        const double swapStart = ThreadCpuMs();
        window.Swap();
        if (RenderSystem* r = RenderSystem::Instance()) {
            r->AddPresentTime(ThreadCpuMs() - swapStart);
        }
        if (!keepGoing) {
            break;
        }
        // Offscreen runs with a frame count go as fast as they can; everything else keeps
        // to the refresh (vertical sync) or to the target rate.
        bool pace = !vsyncWorks && !(window.Offscreen() && options.frames >= 0);
        if (pace) {
            next += FramePacing::FrameSeconds();
            double t = Now();
            if (next < t - 0.25) {
                next = t;  // after a stall, do not race to catch up
            }
            WaitUntil(next);
        }
    }
    window.Close();
    return exitCode;
}

int RunSteps(const std::function<bool()>& step, const std::function<int()>& done) {
    while (step()) {
    }
    return done();
}
#endif

}  // namespace engine
