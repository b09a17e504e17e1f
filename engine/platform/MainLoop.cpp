#include "engine/platform/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <ctime>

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

}  // namespace engine
