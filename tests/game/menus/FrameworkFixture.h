#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsTestEnvironment.h"
#include "game/base/StoredKeys.h"
#include "game/economy/ZEKTGameplaySettings.h"
#include "game/menus/GameplayScreensHandler.h"
#include "game/rating/RatingSystem.h"
#include "game/sceneflow/ZEKTApplication.h"

// The framework screens in a fresh process of their own: the ads environment (stored values,
// dispatcher, adapter and SDK reset; network reachable), a scene manager and input, empty
// stand-in scenes under every name the screens switch to, and no rating system, gameplay
// screens or main menu count from an earlier test.
namespace frameworktest {

class FrameworkTest : public adstest::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        ResetFramework();
        ClearScenes();
        if (!systemsAdded_) {
            world.AddSystem(input);
            world.AddSystem(scenes);
            world.AddSystem(tweens);  // dialogs animate their show and close
            systemsAdded_ = true;
        }
        for (const char* scene :
             {"ZEKTInGameLoadingAnimated", "MainMenu", "LevelSelection", "FrameworkLevelSelection",
              "Gameplay", "Store", "ProductPurchase", "AdsTestScene", "FarmMenu"}) {
            adstest::WriteFile(contentDir / "scenes" / (std::string(scene) + ".json"),
                               "{\"objects\": []}");
        }
    }

    void TearDown() override {
        if (systemsAdded_) {
            world.RemoveSystem(tweens);
            world.RemoveSystem(scenes);
            world.RemoveSystem(input);
            systemsAdded_ = false;
        }
        ResetFramework();
        engine::TemplateLibrary::Clear();
        engine::Resources::ClearCache();
        AdsTest::TearDown();
    }

    // Reads the game's own content from here on (its scenes and templates).
    static void UseGameContent() {
        engine::ContentPaths::SetOverride({});
        engine::TemplateLibrary::Clear();
        engine::Resources::ClearCache();
    }
    // A copy of one of the content's templates at the top of the active scene (or under
    // `parent`); null, with a failure, when it cannot be read.
    engine::SceneObject* Place(const std::string& templateName,
                               engine::SceneObject* parent = nullptr) {
        engine::ContentError error;
        engine::SceneObject* original = engine::TemplateLibrary::Get(templateName, error);
        EXPECT_NE(original, nullptr) << error.ToText();
        return original ? world.Instantiate(*original, parent) : nullptr;
    }
    // Presses the button at `path` under `root`, as a click would.
    static void Press(engine::SceneObject* root, const std::string& path) {
        engine::SceneObject* target = root->FindChild(path);
        ASSERT_NE(target, nullptr) << path;
        engine::Button* button = target->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Press();
    }

    // Nothing left of an earlier round of a table test: an empty active scene, no persistent
    // objects.
    void ClearScenes() {
        world.ReplaceActiveScene(std::make_unique<engine::Scene>("Test"));
        const auto& persistent = world.PersistentScene().Root().Children();
        if (!persistent.empty()) {
            for (const auto& object : persistent) {
                world.Destroy(*object);
            }
            world.Frame(adstest::kFrame);
        }
        engine::Log::ClearCapture();
    }

    static void ResetFramework() {
        game::RatingSystem::Instance = nullptr;
        game::GameplayScreensHandler::Instance = nullptr;
        game::ZEKTApplication::MainMenuDisplayCount = 0;
        game::ZEKTGameplaySettings::ResetInstance();
        engine::Time::SetTimeScale(1.0f);
        engine::Input::Reset();
    }

    void Frame() { world.Frame(adstest::kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }

    engine::SceneObject* Create(const std::string& name, engine::SceneObject* parent = nullptr) {
        return world.ActiveScene().CreateObject(name, parent);
    }
    // A template that is not part of a live scene, as content templates are: copies of it
    // come alive, it never does.
    engine::SceneObject* Template(const std::string& name) { return templates.CreateObject(name); }

    // One press of the back key (Escape), then its release.
    void PressBack() {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        Frame();
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        Frame();
    }

    static std::string ActiveScene() { return engine::SceneManager::ActiveSceneName(); }
    static std::string HandedOff() {
        return game::StoredKeys::Get(game::StoredKeys::ZEKTSceneToLoadName);
    }

    static int Count(const std::string& text, bool substring = false) {
        int n = 0;
        for (const engine::LogLine& line : engine::Log::Captured()) {
            n += substring ? line.text.find(text) != std::string::npos : line.text == text;
        }
        return n;
    }
    // Top objects of the active scene with that name.
    int TopObjects(const std::string& name) {
        int n = 0;
        for (const auto& child : world.ActiveScene().Root().Children()) {
            n += child->Name() == name && !child->IsDestroyPending();
        }
        return n;
    }

    engine::InputSystem input;
    engine::SceneManager scenes;
    engine::TweenSystem tweens;
    engine::Scene templates{"templates"};
    bool systemsAdded_ = false;
};

}  // namespace frameworktest
