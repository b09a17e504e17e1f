#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdInitializer.h"
#include "game/ads/AdServices.h"
#include "game/base/StoredKeys.h"
#include "game/economy/ZEKTGameplaySettings.h"

// Shared set-up of the menu tests: a world with a scene manager, an empty in-memory store, a fresh
// run (no daily reward check yet, default gameplay settings), the normal clock, full listener
// volume.
namespace menustest {

class MenusTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    MenusTest() {
        engine::PreferenceStore::Close();
        engine::Time::Reset();
        engine::Log::ClearCapture();
        engine::AudioEngine::Reset();
        engine::AudioListener::SetVolume(1.0f);
        game::AdInitializer::DailyRewardCheck = false;
        game::AdServices::ReportRatingEvent = nullptr;
        game::ZEKTGameplaySettings::SetInstance(game::ZEKTGameplaySettings{});
        world.AddSystem(manager);
    }
    ~MenusTest() override {
        world.RemoveSystem(manager);
        game::ZEKTGameplaySettings::ResetInstance();
        game::AdInitializer::DailyRewardCheck = false;
        game::AdServices::ReportRatingEvent = nullptr;
        engine::Time::SetTimeScale(1.0f);
        engine::AudioListener::SetVolume(1.0f);
        engine::PreferenceStore::Close();
    }

    engine::SceneObject* Make(const std::string& name, engine::SceneObject* parent = nullptr) {
        return world.ActiveScene().CreateObject(name, parent);
    }
    // A hidden object under `parent`, to be shown by the code under test.
    engine::SceneObject* Hidden(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = Make(name, parent);
        o->SetActive(false);
        return o;
    }
    engine::Text* MakeText(const std::string& name, engine::SceneObject* parent = nullptr) {
        return Make(name, parent)->AddComponent<engine::Text>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(kFrame);
        }
    }
    static bool Logged(const std::string& text, bool substring = false) {
        return engine::Log::Find(text, substring) != nullptr;
    }
    static int CountLogged(const std::string& text) {
        int n = 0;
        for (const engine::LogLine& line : engine::Log::Captured()) {
            n += line.text == text ? 1 : 0;
        }
        return n;
    }

    engine::World world;
    // Scene switches asked for wait for the end of a frame (tests look at the request).
    engine::SceneManager manager;
};

}  // namespace menustest
