/*
 * Opens offscreen windows and checks what a window shares with the rest of the engine: the
 * current-window pointer, the screen size, the GL context, the input state and text entry. SDL
 * events are pushed on the queue, taken off by PollEvents, and read as key state after
 * Input::BeginFrame.
 */
#include "engine/platform/Window.h"

// The test binary has no SDL include path of its own.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UIEventSystem.h"

namespace {

engine::WindowOptions Offscreen(int w, int h) {
    engine::WindowOptions o;
    o.offscreen = true;
    o.width = w;
    o.height = h;
    return o;
}

TEST(WindowTest, OpensWithoutADisplayAndKeepsTheScreenSize) {
    engine::Window window;
    std::string error;
    ASSERT_TRUE(window.Open(Offscreen(320, 200), error)) << error;
    EXPECT_EQ(engine::Window::Current(), &window);
    EXPECT_EQ(engine::Screen::Width(), 320);
    EXPECT_EQ(engine::Screen::Height(), 200);
    EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr);
    engine::Window second;
    // One window at a time: while the first is open, a second is refused with an error that says
    // why.
    EXPECT_FALSE(second.Open(Offscreen(10, 10), error));
    EXPECT_NE(error.find("another window"), std::string::npos);
    window.Close();
    EXPECT_EQ(engine::Window::Current(), nullptr);
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
}

TEST(WindowTest, EventsBecomeInputAndQuitIsNoticed) {
    // Input is shared by the whole process, so it is reset here and at the end; otherwise E would
    // stay down for later tests.
    engine::Input::Reset();
    engine::Window window;
    std::string error;
    ASSERT_TRUE(window.Open(Offscreen(64, 64), error)) << error;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_E;
    SDL_PushEvent(&key);
    // SDL_PushEvent copies the event, so the local one can serve as the base for the next.
    SDL_Event f11 = key;
    f11.key.keysym.scancode = SDL_SCANCODE_F11;  // taken by the window, not passed on
    SDL_PushEvent(&f11);
    window.PollEvents();
    engine::Input::BeginFrame();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::E));
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::F11));
    EXPECT_FALSE(window.IsFullscreen());  // offscreen has no fullscreen
    EXPECT_FALSE(window.QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window.PollEvents();
    EXPECT_TRUE(window.QuitRequested());
    engine::Input::Reset();
}

TEST(WindowTest, TextInputIsOnOnlyWhileAFieldAsksForIt) {
    engine::Window window;
    std::string error;
    ASSERT_TRUE(window.Open(Offscreen(64, 64), error)) << error;
    // SDL can start with text input already on where there is no screen keyboard, so one poll has
    // to run before the first check.
    window.PollEvents();
    EXPECT_FALSE(SDL_IsTextInputActive());
    engine::TextInputRequest request;
    request.active = true;
    request.area = {10, 10, 40, 12};
    engine::UIEventSystem::RequestTextInput(request);
    window.PollEvents();
    EXPECT_TRUE(SDL_IsTextInputActive());
    engine::UIEventSystem::EndTextInput();
    window.PollEvents();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
