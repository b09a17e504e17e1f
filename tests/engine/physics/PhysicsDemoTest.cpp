// content/scenes/PhysicsDemo.json, run headless as the game would: a tractor towing a
// trolley drives through a parking spot, and the log tells of every contact.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"

namespace {

TEST(PhysicsDemo, TheTractorDrivesThroughTheTriggerAndTheLogShowsEachContact) {
    engine::Time::Reset();
    engine::Log::ClearCapture();
    engine::ContentPaths::SetOverride({});
    engine::PhysicsWorld physics;
    engine::SceneManager scenes;
    engine::World world;
    world.AddSystem(physics);
    world.AddSystem(scenes);
    ASSERT_TRUE(engine::SceneManager::LoadNow("PhysicsDemo"));
    for (int frame = 0; frame < 60 * 14; ++frame) {
        world.Frame(1.0f / 60.0f);
    }
    // Each line once, in order: the tractor in and out, the trolley in and out after it.
    std::uint64_t at = 0;
    for (const char* line :
         {"ParkingSpot trigger enter Tractor", "ParkingSpot trigger enter Trolley",
          "ParkingSpot trigger exit Tractor", "ParkingSpot trigger exit Trolley"}) {
        const engine::LogLine* found = engine::Log::Find(line, false, at);
        ASSERT_NE(found, nullptr) << line;
        EXPECT_EQ(engine::Log::Find(line, false, found->sequence), nullptr) << line << " twice";
        at = found->sequence;
    }
    EXPECT_NE(engine::Log::Find("Tractor trigger enter ParkingSpot", false), nullptr);
    EXPECT_NE(engine::Log::Find("Trolley trigger exit ParkingSpot", false), nullptr);
    // Rolling on its wheels: the chassis never touched the ground.
    EXPECT_EQ(engine::Log::Find("collision enter", true), nullptr);
    EXPECT_GT(world.FindObject("Tractor")->GetTransform().Position().z, 40.0f);
    world.RemoveSystem(scenes);
    world.RemoveSystem(physics);
}

}  // namespace
