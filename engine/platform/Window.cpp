#include "engine/platform/Window.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/ImageData.h"
#include "engine/ui/UIEventSystem.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserTextEntry.h"
#endif

namespace engine {
namespace {
Window* current = nullptr;

// The GL driver (a software one above all) makes many large blocks: textures, vertex
// buffers, its rasteriser's bins, compiled shaders. With the C library's sliding limit, a
// block of any size up to 32 MB that was freed once is from then on taken from the heap,
// where it is touched whole and leaves holes. Blocks from 1 MB up get pages of their own
// instead, counted only where they are touched and returned when freed (1-5 MB less
// anonymous memory while a level is drawn, see bench/RESULTS.md), and the heap keeps up to
// 4 MB free at its top: with the library's 128 KB the driver's per-frame blocks were handed
// back and faulted in again every frame (up to 3.4 ms more on the drawing thread).
constexpr int kMmapThreshold = 1 << 20;
constexpr int kTrimThreshold = 4 << 20;
void KeepDriverBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
        mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
        return true;
    }();
    (void)done;
#endif
}

// The software rasteriser (Mesa's llvmpipe) starts one thread per core the process may
// use; past about eight, more threads mostly hand work to each other and wait. It starts
// at most kRasterThreads here (set before the first context loads the driver; a setting
// the player made in the environment is kept, and other drivers do not read it): Low and
// Medium keep their 60 frames a second with 6-15 % less CPU; High, which can use more
// threads, may take 1-2 ms longer a frame on a quiet machine with many cores
// (bench/RESULTS.md). With fewer cores the driver's own choice stands.
constexpr int kRasterThreads = 8;
void LimitRasterThreads() {
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
    cpu_set_t usable;
    CPU_ZERO(&usable);
    if (sched_getaffinity(0, sizeof usable, &usable) == 0 && CPU_COUNT(&usable) > kRasterThreads) {
        setenv("LP_NUM_THREADS", std::to_string(kRasterThreads).c_str(), 0);
    }
#endif
}

// SDL's video drivers that draw into memory and show nothing to anyone.
bool ShowsNothing(const char* driver) {
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

// Why SDL found no display, in the player's terms: the variable that picked the driver, or
// the display variables that were looked at and the driver SDL fell back to.
std::string NoDisplayReason(const char* driver) {
    const std::string name = driver ? driver : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked) {
        return std::string("SDL_VIDEODRIVER=") + asked + " picks a video driver that shows nothing";
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string why;
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        why = "DISPLAY and WAYLAND_DISPLAY are not set";
    } else {
        why = "no display answers at";
        if (x11 && *x11) {
            why += std::string(" DISPLAY=") + x11;
        }
        if (wayland && *wayland) {
            why += std::string(" WAYLAND_DISPLAY=") + wayland;
        }
    }
    return why + "; SDL found only its \"" + name + "\" driver, which shows nothing";
}
}  // namespace

bool Window::DisplayAvailable(std::string& why) {
    const bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!wasUp && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("the video system cannot start: ") + SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool shows = !ShowsNothing(driver);
    if (!shows) {
        why = NoDisplayReason(driver);
    }
    if (!wasUp) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return shows;
}

Window::Window() = default;

Window::~Window() {
    Close();
}

Window* Window::Current() {
    return current;
}

bool Window::Open(const WindowOptions& o, std::string& error) {
    if (window_) {
        error = "the window is already open";
        return false;
    }
    if (current) {
        error = "another window is open";
        return false;
    }
    KeepDriverBlocksOutOfTheHeap();
    LimitRasterThreads();
    offscreen_ = o.offscreen;
    if (offscreen_) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    // Touches are read as touches; SDL's mouse copies of them would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
#ifdef __EMSCRIPTEN__
    // Keys are read on the canvas only: the page's text entry must get its own keys.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system (") + SDL_GetError() +
                "); without a display, run with --headless or --offscreen";
        return false;
    }
    ownsVideo_ = true;
    if (!offscreen_ && ShowsNothing(SDL_GetCurrentVideoDriver())) {
        error = "no display found (" + NoDisplayReason(SDL_GetCurrentVideoDriver()) +
                "); without a display, run with --headless or --offscreen";
        Close();
        return false;
    }
    if (!offscreen_ && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        ownsControllers_ = true;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (o.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (o.highDpi) {
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    }
    if (o.fullscreen && !offscreen_) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, o.width), std::max(1, o.height), flags);
    if (!window_) {
        error = std::string("cannot open the window (") + SDL_GetError() + ")";
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("cannot make an OpenGL ES 3.0 context (") + SDL_GetError() + ")";
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    fullscreen_ = o.fullscreen && !offscreen_;
    quit_ = false;
    current = this;
    SetIcon();
    UpdateSize();
    // SDL starts with text input on; it is turned on while a field is edited.
    SDL_StopTextInput();
    textInput_ = false;
    return true;
}

// Releases things in the reverse order of need: controllers before their subsystem, the context
// before its window, the window before the video system. Each step checks its handle or flag, so
// this can run on a half-opened window, or again from the destructor.
void Window::Close() {
    for (void* c : controllers_) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(c));
    }
    controllers_.clear();
    if (context_) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (ownsControllers_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        ownsControllers_ = false;
    }
    if (ownsVideo_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        ownsVideo_ = false;
    }
    if (current == this) {
        current = nullptr;
    }
}

void Window::SetIcon() {
    ImageData icon;
    std::string why;
    // The icon is a nicety, so a failed load is passed over without a message.
    if (offscreen_ || !ImageData::Load("AppIcon", icon, why)) {
        return;
    }
    // The surface borrows icon's pixels, so icon must outlive it. A row is width * 4 bytes: 64
    // pixels take 256.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height,
                                                        32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (s) {
        SDL_SetWindowIcon(window_, s);
        SDL_FreeSurface(s);
    }
}

// Sizes in points and in pixels can differ: 1280 points drawn with 2560 pixels give a scale of 2.
void Window::UpdateSize() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    pixelWidth_ = std::max(1, pw);
    pixelHeight_ = std::max(1, ph);
    float sx = w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
    float sy = h > 0 ? static_cast<float>(ph) / static_cast<float>(h) : 1.0f;
    pixelScale_ = sx;
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_);
    // Without a usable display DPI, assumes 96 per unit of scale, so a scale of 2 gives 192.
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0) {
        ddpi = 96.0f * pixelScale_;
    }
    Screen::Set(pixelWidth_, pixelHeight_, ddpi);
    translator_.SetScale(sx, sy, pixelWidth_, pixelHeight_);
}

void Window::HandleWindowEvent(const void* raw) {
    const SDL_Event& ev = *static_cast<const SDL_Event*>(raw);
    World* world = World::CurrentOrNull();
    switch (ev.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            UpdateSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (world) {
                world->SetApplicationFocus(true);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            // Keys held while the window lost focus never send their release.
            InputEvent release;
            release.type = InputEvent::Type::ReleaseAll;
            Input::QueueEvent(release);
            if (world) {
                world->SetApplicationFocus(false);
            }
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
            if (world) {
                world->SetApplicationPause(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (world) {
                world->SetApplicationPause(false);
            }
            break;
        default:
            break;
    }
}

void Window::SyncTextInput() {
#ifdef __EMSCRIPTEN__
    web::BrowserTextEntry::Frame();
#else
    const TextInputRequest& request = UIEventSystem::TextInput();
    if (request.active == textInput_) {
        return;
    }
    textInput_ = request.active;
    if (!textInput_) {
        SDL_StopTextInput();
        return;
    }
    // The input method's window opens beside the field (window points, not pixels).
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const float toPoints = w > 0 ? static_cast<float>(w) / static_cast<float>(pixelWidth_) : 1.0f;
    SDL_Rect area{static_cast<int>(request.area.x * toPoints),
                  static_cast<int>(request.area.y * toPoints),
                  static_cast<int>(request.area.width * toPoints),
                  static_cast<int>(request.area.height * toPoints)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
#endif
}

void Window::PollEvents() {
    if (!window_) {
        return;
    }
    SyncTextInput();
    SDL_Event ev;
    World* world = World::CurrentOrNull();
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                quit_ = true;
                continue;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(&ev);
                continue;
            case SDL_APP_WILLENTERBACKGROUND:
                if (world) {
                    world->SetApplicationPause(true);
                }
                continue;
            case SDL_APP_DIDENTERFOREGROUND:
                if (world) {
                    world->SetApplicationPause(false);
                }
                continue;
            case SDL_CONTROLLERDEVICEADDED:
                if (SDL_GameController* c = SDL_GameControllerOpen(ev.cdevice.which)) {
                    controllers_.push_back(c);
                }
                continue;
            case SDL_KEYDOWN:
                if (ev.key.keysym.scancode == SDL_SCANCODE_F11 && !ev.key.repeat) {
                    ToggleFullscreen();
                    continue;
                }
                break;
            default:
                break;
        }
        pending_.clear();
        translator_.Translate(ev, pending_);
        for (const InputEvent& e : pending_) {
            Input::QueueEvent(e);
        }
    }
}

void Window::Swap() {
    if (window_) {
        SDL_GL_SwapWindow(window_);
    }
}

void Window::SetFullscreen(bool fullscreen) {
    if (!window_ || offscreen_ || fullscreen == fullscreen_) {
        return;
    }
    // The flag changes only on success, so the next toggle starts from the window's real state.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        fullscreen_ = fullscreen;
        UpdateSize();
    } else {
        Log::Warning(std::string("Fullscreen cannot be changed: ") + SDL_GetError());
    }
}

bool Window::SetVSync(int count) {
    if (!window_) {
        return false;
    }
    // Acts on the current GL context, which Open has set up. A count of 7 is cut to 4.
    return SDL_GL_SetSwapInterval(std::clamp(count, 0, 4)) == 0;
}

}  // namespace engine
