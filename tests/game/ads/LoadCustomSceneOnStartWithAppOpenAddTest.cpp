#include "game/ads/LoadCustomSceneOnStartWithAppOpenAdd.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/AdsTestEnvironment.h"

namespace game {
namespace {

using namespace adstest;
using engine::AdFormat;

class LoadCustomSceneOnStartWithAppOpenAddTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        WriteFile(contentDir / "build.json", R"({"scenes": ["Startup", "MainMenu"]})");
        WriteFile(contentDir / "scenes" / "MainMenu.json", R"({"objects": [{"name": "Menu"}]})");
        engine::Resources::ClearCache();
        if (!managerAdded_) {
            world.AddSystem(manager);
            managerAdded_ = true;
        }
    }
    void TearDown() override {
        engine::Resources::ClearCache();
        AdsTest::TearDown();
    }
    // The start-up scene: the ads start-up, a loader and the app-open start.
    LoadCustomSceneOnStartWithAppOpenAdd* StartScene(float appOpenLoadSeconds, bool appOpenFills,
                                                     bool withAds = true) {
        engine::AdMediationConfig config = engine::AdMediationSdk::Instance().Config();
        config.Format(AdFormat::AppOpen).loadSeconds = appOpenLoadSeconds;
        config.Format(AdFormat::AppOpen).fill = appOpenFills;
        config.Format(AdFormat::AppOpen).adSeconds = 5.0f;
        engine::AdMediationSdk::Instance().Configure(config);
        if (withAds) {
            world.ActiveScene().CreateObject("AdInitializer")->AddComponent<AdInitializer>();
        }
        engine::SceneObject* holder = world.ActiveScene().CreateObject("Loader");
        loader = holder->AddComponent<ASyncSceneLoader>();
        auto* start = holder->AddComponent<LoadCustomSceneOnStartWithAppOpenAdd>();
        start->loader = loader;
        start->MaxWaitDuration = 6.0f;
        return start;
    }
    // Real seconds since launch at the end of the frame in which the menu load was asked
    // for; -1 when it was not asked for within `limit` seconds.
    double LoadRequestedAt(double limit) {
        for (double t = 0; t < limit; t += kFrame) {
            world.Frame(kFrame);
            if (loader->IsLoadRequested()) {
                return engine::Time::RealTimeSinceStartup();
            }
        }
        return -1.0;
    }

    engine::SceneManager manager;
    bool managerAdded_ = false;
    ASyncSceneLoader* loader = nullptr;
};

TEST_F(LoadCustomSceneOnStartWithAppOpenAddTest,
       AnAppOpenAdThatLoadsIsShownAtOnceWithTheMenuLoadingBehindIt) {
    // The SDK comes up at 0.5 s and the app-open ad has loaded 2.5 s later.
    LoadCustomSceneOnStartWithAppOpenAdd* start = StartScene(2.5f, true);
    EXPECT_DOUBLE_EQ(LoadRequestedAt(10.0), 3.0);
    EXPECT_TRUE(start->isAppOpenAdShown);
    EXPECT_EQ(AppLovinAdHander::Instance().appOpenStatus, AppOpenAdStatus::Shown);
    ASSERT_NE(engine::AdMediationSdk::Instance().ShownAd(), nullptr);
    EXPECT_TRUE(Logged("AppOpen Add Ready"));

    // The menu arrives while the ad is still on screen; the scheduled call later does nothing.
    Run(2.5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
    EXPECT_NE(engine::AdMediationSdk::Instance().ShownAd(), nullptr);
    Run(6.0);
    EXPECT_FALSE(Logged("a load is already under way", true));
}

TEST_F(LoadCustomSceneOnStartWithAppOpenAddTest, WithoutInternetTheMenuLoadsAtOnce) {
    engine::NetworkReachability::SetForcedOffline(true);
    StartScene(2.5f, true);
    EXPECT_DOUBLE_EQ(LoadRequestedAt(10.0), kFrame);  // in the first frame, on start
    EXPECT_EQ(engine::AdMediationSdk::Instance().ShownAd(), nullptr);
}

TEST_F(LoadCustomSceneOnStartWithAppOpenAddTest, AnAppOpenAdThatFailsToLoadLetsTheMenuLoadAtOnce) {
    LoadCustomSceneOnStartWithAppOpenAdd* start = StartScene(1.0f, false);
    EXPECT_DOUBLE_EQ(LoadRequestedAt(10.0), 1.5);
    EXPECT_FALSE(start->isAppOpenAdShown);
    EXPECT_EQ(engine::AdMediationSdk::Instance().ShownAd(), nullptr);
}

TEST_F(LoadCustomSceneOnStartWithAppOpenAddTest, ThePlayerWaitsAtMostMaxWaitDuration) {
    // An app-open ad that neither loads nor fails in time (here: no ads start-up at all).
    LoadCustomSceneOnStartWithAppOpenAdd* start = StartScene(20.0f, true, false);
    EXPECT_DOUBLE_EQ(LoadRequestedAt(10.0), kFrame + 6.0);  // counted from its start
    EXPECT_FALSE(start->isAppOpenAdShown);
    start->LoadMainMenuScene();  // only the first call does anything
    Run(1.0);
    EXPECT_FALSE(Logged("a load is already under way", true));
}

}  // namespace
}  // namespace game
