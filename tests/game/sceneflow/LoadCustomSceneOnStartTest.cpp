#include "game/sceneflow/LoadCustomSceneOnStart.h"

#include "engine/core/SceneObject.h"
#include "game/base/StoredKeys.h"
#include "tests/game/sceneflow/SceneflowFixture.h"

namespace game {
namespace {

class LoadCustomSceneOnStartTest : public sceneflowtest::World {};

// On create it takes the scene's loader, whatever its own field held, and loads the scene
// named by the hand-off key.
TEST_F(LoadCustomSceneOnStartTest, LoadsTheHandedOverSceneThroughTheScenesLoader) {
    StoredKeys::Set(StoredKeys::ZEKTSceneToLoadName, "Target");
    auto* loader = world.ActiveScene().CreateObject("Loader")->AddComponent<ASyncSceneLoader>();
    auto* other = world.ActiveScene().CreateObject("Other")->AddComponent<ASyncSceneLoader>();
    other->Owner().SetActive(false);
    auto* start = world.ActiveScene().CreateObject("Start")->AddComponent<LoadCustomSceneOnStart>();
    EXPECT_EQ(start->Loader.Get(), loader);
    EXPECT_TRUE(loader->IsLoadRequested());
    EXPECT_FALSE(other->IsLoadRequested());
    EXPECT_GT(FramesUntilScene("Target"), 60);
}

TEST_F(LoadCustomSceneOnStartTest, WithoutALoaderInTheSceneItReportsIt) {
    world.ActiveScene().CreateObject("Start")->AddComponent<LoadCustomSceneOnStart>();
    EXPECT_TRUE(Logged("LoadCustomSceneOnStart on /Start: the scene has no ASyncSceneLoader"));
}

}  // namespace
}  // namespace game
