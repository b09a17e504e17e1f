#pragma once

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace inputtest {

// A world with the input system on a 1000×500 screen, for on-screen controls driven by
// injected pointers. Frames are 16 ms.
class ScreenControlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Screen::Set(1000, 500);
        world.AddSystem(input);
    }
    void TearDown() override {
        world.RemoveSystem(input);
        engine::Input::Reset();
        engine::Screen::Set(1280, 720);
    }
    void Frame() { world.Frame(0.016f); }

    template <typename T>
    T* MakeControl(const char* name) {
        return world.ActiveScene().CreateObject(name)->AddComponent<T>();
    }

    engine::World world;
    engine::InputSystem input;
};

}  // namespace inputtest
