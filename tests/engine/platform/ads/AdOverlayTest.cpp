/*
 * Drives ads through the mediation SDK singleton and reads what the overlay shows for them. The
 * overlay is set as the SDK's presenter, and the tests move time on by running world frames: ask
 * for something, run a while, then look up scene parts by path. Closing goes the other way, from a
 * button on the overlay back to the SDK and its Hidden event.
 */
#include "engine/platform/ads/AdOverlay.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/ads/AdMediationSdk.h"
#include "engine/platform/ads/AdMediationSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {
namespace {

const std::string kUnit = "0123456789abcdef";

class AdOverlayTest : public ::testing::Test {
protected:
    // The configuration, unit behaviour, presenter and key are all in place before Initialize. The
    // run afterwards gives the systems frames to finish starting before a test asks for an ad.
    void SetUp() override {
        Time::Reset();
        sdk.Reset();
        world.AddSystem(events);
        world.AddSystem(ads);
        world.AddSystem(canvas);
        AdMediationConfig config;
        config.initializeSeconds = 0.0f;
        sdk.Configure(config);
        AdUnitBehaviour ten;
        ten.adSeconds = 10.0f;
        sdk.SetUnitBehaviour(kUnit, ten);
        sdk.SetPresenter(&overlay);
        sdk.SetSdkKey("test-key");
        sdk.Initialize();
        Run(0.5);
    }
    // The SDK outlives the fixture but the overlay does not, so the presenter is taken away before
    // the overlay is destroyed.
    void TearDown() override {
        sdk.SetPresenter(nullptr);
        sdk.Reset();
    }
    void Run(double seconds) {
        // Steps of 0.25 are exact in binary, so the sum does not drift: 2.0 seconds is 8 frames.
        // Other lengths round up, so 0.3 runs 2 frames.
        for (double t = 0; t < seconds; t += 0.25) {
            world.Frame(0.25f);
        }
    }
    // Parts that are switched off are found too, which is how the tests check that something is
    // hidden.
    SceneObject* Part(const char* path) { return overlay.Root()->FindChild(path); }
    std::string TextOf(const char* path) { return Part(path)->GetComponent<Text>()->text; }

    World world;
    UIEventSystem events;
    AdMediationSystem ads;
    CanvasSystem canvas;
    AdOverlay overlay;
    AdMediationSdk& sdk = AdMediationSdk::Instance();
};

TEST_F(AdOverlayTest, ShowsTheAdWithItsCountdownAndClosesFromItsButton) {
    sdk.Load(AdFormat::Interstitial, kUnit);
    Run(2.0);
    ASSERT_TRUE(sdk.IsReady(AdFormat::Interstitial, kUnit));
    bool hidden = false;
    sdk.Events(AdFormat::Interstitial).Hidden.AddListener([&](const std::string&) {
        hidden = true;
    });
    sdk.Show(AdFormat::Interstitial, kUnit);
    Run(1.0);
    ASSERT_TRUE(Part("FullScreenAd")->ActiveInHierarchy());
    EXPECT_EQ(TextOf("FullScreenAd/Title"), "Advertisement");
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // check; the seconds left are not pinned down.
    EXPECT_EQ(TextOf("FullScreenAd/Countdown").rfind("Ad ends in ", 0), 0u);
    // With the second already run this makes 11, past the 10 that adSeconds gives the unit.
    Run(10.0);
    EXPECT_EQ(TextOf("FullScreenAd/Countdown"), "Ad finished");
    ASSERT_TRUE(Part("FullScreenAd/Close")->ActiveInHierarchy());
    Part("FullScreenAd/Close")->GetComponent<Button>()->Press();
    Run(0.5);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(Part("FullScreenAd")->ActiveInHierarchy());
}

TEST_F(AdOverlayTest, BannerStripFollowsTheBannerAndTheDebuggerListsUnits) {
    sdk.CreateBanner(kUnit, BannerPosition::TopCenter);
    sdk.SetBannerBackgroundColor(kUnit, Color(1, 1, 1, 1));
    sdk.LoadBanner(kUnit);
    sdk.ShowBanner(kUnit);
    Run(2.0);
    EXPECT_TRUE(Part("Banner")->ActiveInHierarchy());
    sdk.HideBanner(kUnit);
    Run(0.5);
    EXPECT_FALSE(Part("Banner")->ActiveInHierarchy());
    sdk.ShowMediationDebugger();
    Run(0.5);
    ASSERT_TRUE(Part("MediationDebugger")->ActiveInHierarchy());
    std::string units = TextOf("MediationDebugger/Units");
    EXPECT_NE(units.find("...cdef"), std::string::npos) << units;
    EXPECT_EQ(units.find(kUnit), std::string::npos);  // ids are not shown whole
    Part("MediationDebugger/Close")->GetComponent<Button>()->Press();
    Run(0.5);
    EXPECT_FALSE(Part("MediationDebugger")->ActiveInHierarchy());
}

}  // namespace
}  // namespace engine
