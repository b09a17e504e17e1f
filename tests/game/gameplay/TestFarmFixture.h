#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UIEventSystem.h"
#include "game/base/StoredKeys.h"
#include "game/gameplay/GamePlayController.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace gameplaytest {

// The small test farm (content/scenes/TestFarm.json) with the systems the game runs it
// with: input, UI, physics and the scene manager. Load() builds it; its starts run on
// the first frame, so a test may change the hub's fields between the two.
class TestFarmFixture : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        engine::UIEventSystem::Reset();
        world.AddSystem(input);
        world.AddSystem(events);
        world.AddSystem(physics);
        world.AddSystem(canvas);
        world.AddSystem(scenes);
    }
    void TearDown() override {
        world.ReplaceActiveScene(std::make_unique<engine::Scene>("Empty"));
        world.RemoveSystem(scenes);
        world.RemoveSystem(canvas);
        world.RemoveSystem(physics);
        world.RemoveSystem(events);
        world.RemoveSystem(input);
        engine::UIEventSystem::Reset();
        GameplayFixture::TearDown();
    }

    // Loads the farm for level `level` (stored under "LevelNo"); nothing has started yet.
    void Load(int level = 0) {
        game::StoredKeys::Set(game::StoredKeys::LevelNo, level);
        ASSERT_TRUE(engine::SceneManager::LoadNow("TestFarm"));
        hub = world.FindObjectOfType<game::GamePlayController>();
        ASSERT_NE(hub, nullptr);
    }
    // Loads and runs the first frame.
    void Start(int level = 0) {
        Load(level);
        Frames(1);
    }

    static engine::SceneObject* At(const std::string& path) {
        return engine::World::Current().FindObject(path);
    }
    // Active in the hierarchy; a path that leads nowhere fails the test.
    static bool Shown(const std::string& path) {
        engine::SceneObject* o = FindAny(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->ActiveInHierarchy();
    }
    // By path from the top of the scene, hidden objects included.
    static engine::SceneObject* FindAny(const std::string& path) {
        engine::Scene& scene = engine::World::Current().ActiveScene();
        return scene.Root().FindChild(path.front() == '/' ? path.substr(1) : path);
    }
    static bool ArrowShown(int i) { return Shown("/Arrows/Arrow" + std::to_string(i)); }
    static bool MarkerShown(int i) { return Shown("/MapPoints/MapPoint" + std::to_string(i)); }
    std::string Objective() const;

    // Systems first: they outlive the scene's components.
    engine::InputSystem input;
    engine::UIEventSystem events;
    engine::PhysicsWorld physics;
    engine::CanvasSystem canvas;
    engine::SceneManager scenes;
    game::GamePlayController* hub = nullptr;
};

}  // namespace gameplaytest
