#include "game/sceneflow/ASyncSceneLoader.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/StoredKeys.h"
#include "game/sceneflow/LoadingFailureDisplay.h"
#include "tests/game/sceneflow/SceneflowFixture.h"

namespace game {
namespace {

using engine::SceneManager;

class ASyncSceneLoaderTest : public sceneflowtest::World {
protected:
    // Hands `target` to the loading scene "Loading" and loads it, from a paused game.
    void OpenLoading(const std::string& target) {
        StoredKeys::Set(StoredKeys::ZEKTSceneToLoadName, target);
        engine::Time::SetTimeScale(1e-7f);
        ASSERT_TRUE(SceneManager::LoadNow("Loading"));
        loader = Find("Loader")->GetComponent<ASyncSceneLoader>();
        percentage = Find("Percentage")->GetComponent<engine::Text>();
        black = Find("Black")->GetComponent<engine::CanvasGroup>();
        bar = Find("Bar")->GetComponent<engine::Slider>();
        bar2 = Find("Bar2")->GetComponent<engine::Slider>();
    }
    engine::SceneObject* Find(const std::string& name) { return world.FindObject(name); }

    ASyncSceneLoader* loader = nullptr;
    engine::Text* percentage = nullptr;
    engine::CanvasGroup* black = nullptr;
    engine::Slider* bar = nullptr;
    engine::Slider* bar2 = nullptr;
};

// The whole switch, watched frame by frame: the time scale is back to 1, the text reads "0"
// until the load begins after the 1 s delay and never more than 90, the bars follow the raw
// progress, and the new scene comes only once the black overlay has faded in completely.
TEST_F(ASyncSceneLoaderTest, SwitchesAfterDelayAndFullBlackOutNeverShowingMoreThan90) {
    OpenLoading("Target");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(percentage->text, "0");
    EXPECT_TRUE(loader->BlackGui->TextOut);
    EXPECT_EQ(loader->GetLoadingProgress(), 0.0f);

    int loadBegan = -1, loaded = -1, switched = -1;
    float lastAlpha = -1.0f;
    for (int frame = 1; frame <= 300 && switched < 0; ++frame) {
        const float progressBefore = loader->GetLoadingProgress();
        Frame();
        if (SceneManager::ActiveSceneName() == "Target") {
            switched = frame;
            break;
        }
        ASSERT_EQ(SceneManager::ActiveSceneName(), "Loading");
        const int shown = std::stoi(percentage->text);
        ASSERT_LE(shown, 90) << "frame " << frame;
        // Still on screen after a frame means the overlay was not yet fully black.
        ASSERT_LT(black->alpha, 1.0f) << "frame " << frame;
        if (loader->async && loadBegan < 0) {
            loadBegan = frame;
        }
        if (loadBegan < 0) {
            ASSERT_EQ(percentage->text, "0") << "frame " << frame;
        } else {
            // The bars take the progress as the frame began (the load advances at its end).
            EXPECT_FLOAT_EQ(bar->value(), progressBefore);
            EXPECT_FLOAT_EQ(bar2->value(), progressBefore);
        }
        if (loader->GetLoadingProgress() >= 0.9f && loaded < 0) {
            loaded = frame;
        }
        lastAlpha = black->alpha;
    }
    EXPECT_EQ(loadBegan, 60);  // 1 s of game time at 60 frames per second
    EXPECT_GE(loaded, loadBegan);
    ASSERT_GT(switched, loaded);
    // A frame for the loader to see 0.9, then the fade from clear at 1.5 per second: forty
    // steps of 0.025 add up to a hair below 1 in float arithmetic, so the 41st reaches it.
    EXPECT_EQ(switched - loaded, 42);
    EXPECT_GT(lastAlpha, 0.999f);
    EXPECT_TRUE(Logged("Loading screen: \"Target\" is loaded"));
    EXPECT_EQ(StoredKeys::Get(StoredKeys::ZEKTSceneToLoadName), "Target");  // never deleted
}

TEST_F(ASyncSceneLoaderTest, WithoutBlackOutSwitchesAsSoonAsLoaded) {
    OpenLoading("Target");
    loader->ShowBlackOutAtEnd = false;
    int loaded = -1;
    for (int frame = 1; frame <= 200; ++frame) {
        Frame();
        if (SceneManager::ActiveSceneName() == "Target") {
            EXPECT_EQ(frame, loaded + 1);
            return;
        }
        if (loaded < 0 && loader->GetLoadingProgress() >= 0.9f) {
            loaded = frame;
        }
    }
    FAIL() << "never switched";
}

TEST_F(ASyncSceneLoaderTest, LoadsWithNoBarsTextOrOverlaySet) {
    StoredKeys::Set(StoredKeys::ZEKTSceneToLoadName, "Target");
    ASSERT_TRUE(SceneManager::LoadNow("Bare"));
    const int frames = FramesUntilScene("Target");
    EXPECT_GE(frames, 61);
    EXPECT_LE(frames, 63);
}

TEST_F(ASyncSceneLoaderTest, SecondLoadRequestIsRefused) {
    OpenLoading("Target");
    loader->DemoSceneLoadAsync("MainMenu");
    EXPECT_TRUE(Logged("a load is already under way", true));
    EXPECT_GT(FramesUntilScene("Target"), 0);
}

// A name that cannot be loaded leaves the loading screen up, but says so and offers the way
// back instead of sitting silently at "0".
TEST_F(ASyncSceneLoaderTest, UnloadableSceneIsReportedWithTheWayBack) {
    struct Case {
        const char* handedOver;
        const char* logged;
        const char* shown;
    };
    const Case cases[] = {
        {"", "Loading screen: no scene was handed over to load", "Nothing was chosen to load."},
        {"Orchard", "Loading screen: \"Orchard\" is not a scene of the build",
         "There is no screen named \"Orchard\" in this game."},
        {"Broken", "Loading screen: the scene \"Broken\" could not be loaded",
         "\"Broken\" could not be opened."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handedOver);
        engine::Log::ClearCapture();
        OpenLoading(c.handedOver);
        auto* failure = Find("LoadFailure")->GetComponent<LoadingFailureDisplay>();
        Frames(59);
        EXPECT_FALSE(failure->IsShown());
        Frames(60);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
        EXPECT_TRUE(failure->IsShown());
        EXPECT_TRUE(failure->Panel.Get()->ActiveSelf());
        EXPECT_EQ(failure->Message->text, c.shown);
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_EQ(percentage->text, "0");

        failure->GoBack();
        EXPECT_EQ(FramesUntilScene("MainMenu", 2), 1);
    }
}

// The same through the game binary, with nothing but the loader in the loading scene.
TEST(ASyncSceneLoaderRun, ALoaderWithNothingSetCompletesInTheGame) {
    const std::string data = sceneflowtest::DataDir("bare");
    std::string out;
    EXPECT_EQ(sceneflowtest::RunGame("bare_loader.script", data, true, out), 0) << out;
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace game
