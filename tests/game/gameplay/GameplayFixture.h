#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/PreferenceStore.h"

namespace gameplaytest {

constexpr float kFrame = 1.0f / 60.0f;

// A world with an empty in-memory store, a fresh clock, log and input, run at 60 frames a
// second of real time.
class GameplayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PreferenceStore::Close();
        engine::Time::Reset();
        engine::Log::ClearCapture();
        engine::Input::Reset();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Input::Reset();
        engine::PreferenceStore::Close();
    }

    engine::SceneObject* Make(const std::string& name, engine::SceneObject* parent = nullptr,
                              bool active = true) {
        engine::SceneObject* o = world.ActiveScene().CreateObject(name, parent);
        if (!active) {
            o->SetActive(false);
        }
        return o;
    }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            world.Frame(dt);
        }
    }
    // Runs as many frames as `seconds` of game time take at the time scale of now (a panel
    // that stops time on the way does not make it run for ever).
    void RunGameSeconds(double seconds, float dt = kFrame) {
        const double perFrame = static_cast<double>(dt) * engine::Time::TimeScale();
        const int frames = static_cast<int>(std::ceil(seconds / perFrame - 1e-6));
        Frames(frames, dt);
    }
    static bool Logged(const std::string& text) {
        return engine::Log::Find(text, false) != nullptr;
    }

    engine::World world;
};

}  // namespace gameplaytest
