/*
 * Drives the AppLovin adapter through a scripted mediation SDK and checks its status fields, log
 * lines, stored reward callback and banner visibility. A test sets how an ad unit loads or
 * displays, calls the adapter, then advances time so that the SDK's answers arrive. Those answers
 * move the adapter on, for example to a reload or to bringing the banner back. The adapter
 * instance and the SDK are shared by the helpers and the test bodies, so the order of configuring,
 * calling and running time matters.
 */
#include "game/ads/AppLovinAdHander.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/ads/AdsTestEnvironment.h"

namespace game {
namespace {

using namespace adstest;
using engine::AdFormat;
using S = AppOpenAdStatus;

class AppLovinAdHanderTest : public AdsTest {
protected:
    // The base set-up has to come first: the adapter pointer and the SDK configuration are both
    // taken from the state it leaves.
    void SetUp() override {
        AdsTest::SetUp();
        ads = &AppLovinAdHander::Instance();
        // Ads stay on screen until a test closes them.
        engine::AdMediationConfig config = sdk.Config();
        config.scriptedUser = false;
        sdk.Configure(config);
    }
    // The adapter as the start-up leaves it: initialised, every format loaded once.
    void InitializeAdapter() {
        ads->Initialize("brand-key", kBannerUnit, kInterUnit, kRewardedUnit, kAppOpenUnit);
        Run(1.5);
    }
    // Reads the unit's behaviour, lets the callback edit that copy and stores it for this unit
    // alone, so fields the callback does not touch keep their values and other units are
    // unaffected.
    void Behaviour(const std::string& unit, std::function<void(engine::AdUnitBehaviour&)> change) {
        engine::AdUnitBehaviour b = sdk.Config().BehaviourFor(AdFormat::Interstitial, unit);
        change(b);
        sdk.SetUnitBehaviour(unit, b);
    }
    // Closes the ad on screen as a player would. The extra frame lets the dismissal reach the
    // adapter before the test looks at it. A failed ASSERT here ends only this helper, not the
    // calling test.
    void CloseShownAd() {
        Run(5.0);  // through the countdown
        ASSERT_TRUE(sdk.CloseAd());
        Run(kFrame);
    }

    engine::AdMediationSdk& sdk = engine::AdMediationSdk::Instance();
    AppLovinAdHander* ads = nullptr;  // the instance of this test's fresh process
};

TEST_F(AppLovinAdHanderTest, BeforeSdkInitialisationOnlyInterstitialAndAppOpenLoadsReachTheSdk) {
    ads->LoadRewardedAd();
    ads->LoadBanner();
    ads->LoadRewardedInterstitialAd();
    EXPECT_TRUE(Logged(" Rewarded Not Initialized, Cannot Load "));
    EXPECT_TRUE(Logged(" Bannor Not Initialized, Cannot Load "));
    EXPECT_TRUE(Logged(" RewardedInter Not Initialized, Cannot Load "));
    ads->LoadInterstitial();
    // The request goes out with an empty unit id, because Initialize has not yet handed the
    // adapter its ids.
    EXPECT_EQ(sdk.LoadRequestCount(AdFormat::Interstitial, ""), 1);

    InitializeAdapter();
    EXPECT_TRUE(Logged("MAX SDK Initialized"));
    EXPECT_TRUE(ads->isRewardedInitialized);
    EXPECT_TRUE(ads->isBannerInitialized);
    EXPECT_FALSE(ads->isRewardedInterInitialized);  // wired, never started
    EXPECT_TRUE(ads->IsInterstitialReady());
    EXPECT_TRUE(ads->IsRewardedAdReady());
    EXPECT_TRUE(ads->isBannerAdLoaded);
    EXPECT_TRUE(ads->IsBannerShown());  // the first banner load shows it
    EXPECT_EQ(ads->appOpenStatus, S::Loaded);
    const engine::BannerView* banner = sdk.Banner(kBannerUnit);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->position, engine::BannerPosition::TopCenter);
    EXPECT_EQ(banner->background, engine::Color(0, 0, 0, 1));
}

// Walks the app-open status through one continuous history. Each row starts from the state the
// previous one left, so rows can't be reordered or dropped on their own: "dismissed" needs the ad
// shown three rows earlier, and "next one loads" needs the reload that the dismissal started.
TEST_F(AppLovinAdHanderTest, AppOpenStateMachine) {
    struct Row {
        const char* name;
        std::function<void()> act;
        S expected;
        const char* line;
        int bannerShown;  // -1: not changed by the row
    };
    InitializeAdapter();
    const Row rows[] = {
        {"load", [&] { ads->LoadAppOpenInterstitial(); }, S::Loading, "Loading AppOpen", -1},
        {"loaded", [&] { Run(1.0); }, S::Loaded, "AppOpen Loaded", -1},
        {"show with an ad", [&] { ads->ShowAppOpenAd(); }, S::Shown, "AppOpen Add Ready", -1},
        {"displayed", [&] { Run(kFrame); }, S::Shown, "AppOpen Displayed", 0},
        {"clicked",
         [&] {
             // The click is delivered in the next frame. It changes neither the status nor the
             // hidden banner; only the log line shows that it arrived.
             sdk.ClickAd();
             Run(kFrame);
         },
         S::Shown, "AppOpen Clicked", 0},
        {"dismissed",
         [&] {
             Run(5.0);
             sdk.CloseAd();
             Run(kFrame);
         },
         S::Closed, "AppOpen Dismissed", 1},
        {"next one loads", [&] { Run(1.0); }, S::Loaded, "AppOpen Loaded", 1},
        {"show fails",
         [&] {
             Behaviour(kAppOpenUnit, [](auto& b) { b.displayFails = true; });
             // Hidden on purpose: the expected 1 then proves that the failed display brought the
             // banner back, not that it had simply stayed visible.
             ads->HideBanner();
             ads->ShowAppOpenAd();
             Run(kFrame);
         },
         S::DisplayFailed, "AppOpen Display Failed", 1},
        {"show without an ad", [&] { ads->ShowAppOpenAd(); }, S::DisplayFailed,
         "AppOpen Add Not Ready", -1},
        {"load fails",
         [&] {
             Behaviour(kAppOpenUnit, [](auto& b) { b.fill = false; });
             // Same arrangement as for the failed display: a load that fails must also bring the
             // hidden banner back.
             ads->HideBanner();
             ads->LoadAppOpenInterstitial();
             Run(1.0);
         },
         S::LoadedFailed, "AppOpen Load Failed", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Limits the search below to lines written by this row. "AppOpen Loaded" is expected by
        // two rows, and without this mark the second could be satisfied by the first one's line.
        const std::uint64_t before = engine::Log::LastSequence();
        row.act();
        EXPECT_EQ(ads->appOpenStatus, row.expected);
        EXPECT_NE(engine::Log::Find(row.line, false, before), nullptr) << row.line;
        if (row.bannerShown >= 0) {
            EXPECT_EQ(ads->IsBannerShown(), row.bannerShown == 1);
            EXPECT_EQ(sdk.Banner(kBannerUnit)->visible, row.bannerShown == 1);
        }
        // Both queries follow from the status: each is true in a single state, so after "show with
        // an ad" the first is already false although the ad has not been closed.
        EXPECT_EQ(ads->isAppOpenAddLoaded(), row.expected == S::Loaded);
        EXPECT_EQ(ads->isAppOpenAddLoadedFailed(), row.expected == S::LoadedFailed);
    }
}

TEST_F(AppLovinAdHanderTest, BannerThatLoadsDuringAnAppOpenAdWaitsForItsDismissal) {
    // The banner needs 3 s. It is still loading after the 1.5 s of InitializeAdapter, and the 2 s
    // run below takes the total to 3.5 s, so its load ends while the app-open ad covers the
    // screen.
    Behaviour(kBannerUnit, [](auto& b) { b.loadSeconds = 3.0f; });
    InitializeAdapter();  // app-open loaded, banner still loading
    ASSERT_FALSE(ads->isBannerAdLoaded);
    ads->ShowAppOpenAd();
    Run(2.0);
    EXPECT_TRUE(ads->isBannerAdLoaded);
    EXPECT_TRUE(Logged("Trying To Show Banner"));
    EXPECT_FALSE(ads->IsBannerShown());
    EXPECT_FALSE(sdk.Banner(kBannerUnit)->visible);
    CloseShownAd();
    EXPECT_TRUE(ads->IsBannerShown());
    EXPECT_TRUE(sdk.Banner(kBannerUnit)->visible);
}

TEST_F(AppLovinAdHanderTest, ResumingShowsAReadyAppOpenAdOrLoadsOneForTheNextResume) {
    Behaviour(kAppOpenUnit, [](auto& b) { b.fill = false; });
    InitializeAdapter();
    ASSERT_EQ(ads->appOpenStatus, S::LoadedFailed);
    Behaviour(kAppOpenUnit, [](auto& b) { b.fill = true; });
    ads->HideBanner();  // hidden by the gameplay

    ads->OnApplicationPause(true);
    // Going to the background does nothing by itself; the adapter acts on the return.
    EXPECT_EQ(ads->appOpenStatus, S::LoadedFailed);
    ads->OnApplicationPause(false);
    EXPECT_EQ(ads->appOpenStatus, S::Loading);
    Run(1.0);
    EXPECT_EQ(ads->appOpenStatus, S::Loaded);
    // The ad that has just loaded is not shown on arrival. It waits for the next resume, so the
    // player is not interrupted in the middle of play.
    EXPECT_EQ(sdk.ShownAd(), nullptr);

    ads->OnApplicationPause(true);
    ads->OnApplicationPause(false);
    EXPECT_EQ(ads->appOpenStatus, S::Shown);
    ASSERT_NE(sdk.ShownAd(), nullptr);
    EXPECT_EQ(sdk.ShownAd()->format, AdFormat::AppOpen);
    CloseShownAd();
    EXPECT_TRUE(ads->IsBannerShown());  // the banner the gameplay hid comes back
}

TEST_F(AppLovinAdHanderTest, RewardCallbackIsKeptOnlyForAShownAdAndPaidOnce) {
    int earlier = 0;
    int later = 0;
    // With no fill the first rewarded load fails, so the show call below has no ad to present.
    Behaviour(kRewardedUnit, [](auto& b) { b.fill = false; });
    InitializeAdapter();
    ads->rewardAdCallBack = [&] { ++earlier; };
    // This callback must be dropped. Were it stored although nothing was shown, a later reward
    // would pay for the wrong request.
    ads->ShowRewardedAd([&] { ++later; });
    EXPECT_TRUE(Logged("Rewarded Add Not Ready"));
    ASSERT_TRUE(ads->rewardAdCallBack);
    ads->rewardAdCallBack();
    EXPECT_EQ(earlier, 1);  // the earlier callback is still the stored one

    Behaviour(kRewardedUnit, [](auto& b) { b.fill = true; });
    ads->LoadRewardedAd();
    Run(1.0);
    ads->ShowRewardedAd([&] { ++later; });
    EXPECT_TRUE(Logged("Rewarded Add Ready"));
    // The reward comes from the countdown ending, before the ad is closed, and the adapter clears
    // the stored callback as it pays.
    Run(5.0);  // the countdown ends: the reward arrives
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(ads->rewardAdCallBack);
    // A second reward event, sent by hand, finds no callback: `later` stays at 1, and closing the
    // ad does not raise it either.
    sdk.Events(AdFormat::Rewarded).RewardReceived.Invoke(kRewardedUnit);
    EXPECT_EQ(later, 1);
    ASSERT_TRUE(sdk.CloseAd());
    Run(kFrame);
    EXPECT_TRUE(Logged("Rewarded ad dismissed"));
    EXPECT_EQ(later, 1);
}

TEST_F(AppLovinAdHanderTest, InterstitialReloadsAfterUseButNotAfterAFailedLoad) {
    InitializeAdapter();
    // Taken after the start-up load, so the checks below count only the reloads: +1 for the
    // dismissal, +2 once a display has failed.
    const int loads = sdk.LoadRequestCount(AdFormat::Interstitial, kInterUnit);
    ads->ShowInterstitial();
    EXPECT_TRUE(Logged("Inter Add Ready"));
    CloseShownAd();
    EXPECT_TRUE(Logged("Interstitial dismissed"));
    EXPECT_EQ(sdk.LoadRequestCount(AdFormat::Interstitial, kInterUnit), loads + 1);

    // Set while the reload is still under way. The load itself succeeds within the next second;
    // only showing the ad fails.
    Behaviour(kInterUnit, [](auto& b) { b.displayFails = true; });
    Run(1.0);
    ads->ShowInterstitial();
    // Has to sit between the show call and the frame. The display failure is delivered in that
    // frame and starts the reload at once, so a later change would come after the request.
    Behaviour(kInterUnit, [](auto& b) { b.fill = false; });  // for the reload that follows
    Run(kFrame);
    EXPECT_TRUE(Logged("Interstitial failed to display with error code: AdDisplayFailed"));
    EXPECT_EQ(sdk.LoadRequestCount(AdFormat::Interstitial, kInterUnit), loads + 2);

    Run(10.0);  // the reload fails; nothing asks again
    EXPECT_EQ(sdk.LoadRequestCount(AdFormat::Interstitial, kInterUnit), loads + 2);
    ads->ShowInterstitial();
    EXPECT_TRUE(Logged("Inter Add Not Ready"));
}

TEST_F(AppLovinAdHanderTest, DebuggerOpensTheSdkPanel) {
    InitializeAdapter();
    ads->ShowApplovinDubuger();
    EXPECT_TRUE(sdk.IsDebuggerOpen());
    EXPECT_EQ(sdk.Units().size(), 4u);  // interstitial, rewarded, app-open, banner
}

}  // namespace
}  // namespace game
