/*
 * Checks that the component asks a loader for the scene in SceneName when it starts, not when it
 * is created. That gap lets a test set SceneName and Loader after AddComponent and before the
 * first Frame.
 */
#include "game/sceneflow/LoadCustomSceneOnStartWithSceneName.h"

#include "engine/core/SceneObject.h"
#include "tests/game/sceneflow/SceneflowFixture.h"

namespace game {
namespace {

class LoadCustomSceneOnStartWithSceneNameTest : public sceneflowtest::World {};

TEST_F(LoadCustomSceneOnStartWithSceneNameTest, LoadsItsSceneOnStartThroughItsLoader) {
    auto* loader = world.ActiveScene().CreateObject("Loader")->AddComponent<ASyncSceneLoader>();
    auto* start = world.ActiveScene()
                      .CreateObject("Splash")
                      ->AddComponent<LoadCustomSceneOnStartWithSceneName>();
    EXPECT_EQ(start->SceneName, "MainMenu");
    start->SceneName = "Target";
    start->Loader = loader;
    EXPECT_FALSE(loader->IsLoadRequested());  // not before start
    Frame();
    EXPECT_TRUE(loader->IsLoadRequested());
    EXPECT_GT(FramesUntilScene("Target"), 55);
}

TEST_F(LoadCustomSceneOnStartWithSceneNameTest, WithoutALoaderSetItUsesTheScenesOwn) {
    auto* loader = world.ActiveScene().CreateObject("Loader")->AddComponent<ASyncSceneLoader>();
    // Neither field is set, so the default name "MainMenu" is loaded through the loader found in
    // the scene.
    world.ActiveScene().CreateObject("Splash")->AddComponent<LoadCustomSceneOnStartWithSceneName>();
    Frame();
    EXPECT_TRUE(loader->IsLoadRequested());
    EXPECT_GT(FramesUntilScene("MainMenu"), 55);
}

}  // namespace
}  // namespace game
