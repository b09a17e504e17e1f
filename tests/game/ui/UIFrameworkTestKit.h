#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIAuthoring.h"
#include "game/ui/ZEKTUIStyle.h"
#include "game/ui/ZEKTUIStyleDatabase.h"

namespace uifw {

// A content folder of its own under the system's temp folder, filled by the test and gone
// afterwards; the game's content is back when it ends.
class TempContent {
public:
    TempContent() {
        static int counter = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("cropline-uifw-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(root_ / "assets");
        std::filesystem::create_directories(root_ / "scenes");
        std::filesystem::create_directories(root_ / "templates");
        engine::ContentPaths::SetOverride(root_);
        engine::Resources::ClearCache();
        engine::TemplateLibrary::Clear();
    }
    ~TempContent() {
        engine::ContentPaths::SetOverride({});
        engine::Resources::ClearCache();
        engine::TemplateLibrary::Clear();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    // Writes `text` to `relative` under the root (for example "assets/Blue.json").
    void Put(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }
    std::string Get(const std::string& relative) const {
        std::string text, why;
        engine::FileReader::Read(root_ / relative, engine::FileReader::Kind::Content, text, why);
        return text;
    }
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

// Clears the process-wide style and database around a test.
struct FreshStyles {
    FreshStyles() { Reset(); }
    ~FreshStyles() { Reset(); }
    static void Reset() {
        game::ZEKTUIStyle::SetInstance(nullptr);
        game::ZEKTUIStyleDatabase::SetInstance(nullptr);
    }
};

// A live world with the tween and canvas systems at 60 frames a second.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Screen::Set(1280, 720);
        engine::Tween::SetDeterministic(true);
        engine::Log::ClearCapture();
        world.AddSystem(tweens);
        world.AddSystem(canvas);
    }
    void TearDown() override {
        world.ReplaceActiveScene(std::make_unique<engine::Scene>("Empty"));
        engine::Time::SetTimeScale(1.0f);
        engine::Tween::SetDeterministic(false);
    }

    engine::SceneObject* Make(const char* name, engine::SceneObject* parent = nullptr) {
        return world.ActiveScene().CreateObject(name, parent);
    }
    engine::SceneObject* MakeCanvas() {
        engine::SceneObject* o = Make("Canvas");
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Canvas>();
        return o;
    }
    // A widget object with a layout rectangle under `parent`.
    engine::SceneObject* MakeWidget(const char* name, engine::SceneObject* parent,
                                    engine::Vector2 size = {100, 40}) {
        engine::SceneObject* o = Make(name, parent);
        o->AddComponent<engine::RectTransform>()->sizeDelta = size;
        return o;
    }

    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            world.Frame(dt);
        }
    }
    // Frames of `dt` until `seconds` of game time have passed since the call.
    void RunFor(double seconds, float dt = 1.0f / 60.0f) {
        const double end = engine::Time::GameTime() + seconds - 1e-9;
        while (engine::Time::GameTime() < end) {
            world.Frame(dt);
        }
    }

    engine::World world;
    engine::TweenSystem tweens;
    engine::CanvasSystem canvas;
};

}  // namespace uifw
