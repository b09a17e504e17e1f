/*
 * Runs a loading scene on a name stored beforehand and watches which scene is active afterwards. A
 * loadable name replaces "Plain" within one frame; any of the unloadable ones leaves "Plain"
 * active with a failure message, and GoBack then leads to "MainMenu".
 */
#include "game/sceneflow/ZEKTInGameLoading.h"

#include "game/base/StoredKeys.h"
#include "game/sceneflow/LoadingFailureDisplay.h"
#include "tests/game/sceneflow/SceneflowFixture.h"

namespace game {
namespace {

class ZEKTInGameLoadingTest : public sceneflowtest::World {};

TEST_F(ZEKTInGameLoadingTest, SwitchesToTheHandedOverSceneInItsFirstFrame) {
    StoredKeys::Set(StoredKeys::ZEKTSceneToLoadName, "Target");
    ASSERT_TRUE(engine::SceneManager::LoadNow("Plain"));
    // FramesUntilScene counts from 1, so 1 means the very first frame after the load already ended
    // in "Target".
    EXPECT_EQ(FramesUntilScene("Target", 5), 1);
}

TEST_F(ZEKTInGameLoadingTest, AnUnloadableNameIsShownWithTheWayBack) {
    struct Case {
        const char* handedOver;
        const char* shown;
    };
    const Case cases[] = {
        {"", "Nothing was chosen to load."},
        {"Orchard", "There is no screen named \"Orchard\" in this game."},
        {"Broken", "\"Broken\" could not be opened."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handedOver);
        // The name is stored before "Plain" is loaded, and each case loads "Plain" anew because
        // the previous one ended in "MainMenu".
        StoredKeys::Set(StoredKeys::ZEKTSceneToLoadName, c.handedOver);
        ASSERT_TRUE(engine::SceneManager::LoadNow("Plain"));
        Frames(3);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Plain");
        auto* failure = world.FindObjectOfType<LoadingFailureDisplay>();
        ASSERT_NE(failure, nullptr);
        EXPECT_TRUE(failure->IsShown());
        EXPECT_EQ(failure->Message->text, c.shown);
        failure->GoBack();
        EXPECT_EQ(FramesUntilScene("MainMenu", 2), 1);
    }
}

}  // namespace
}  // namespace game
