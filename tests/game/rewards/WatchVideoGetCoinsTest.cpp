/*
 * Checks the button that pays 1000 coins for a rewarded video, against the ad SDK with set
 * behaviour and run time. A press checks the internet first and then whether an ad is ready, shows
 * the matching dialogue if either is missing, and pays when the ad reports the reward. A refresh
 * makes the same checks but just shows or hides the button's UI. SetUp leaves one ad loaded, which
 * the first press uses up.
 */
#include "game/rewards/WatchVideoGetCoins.h"

#include <gtest/gtest.h>

#include "game/menus/FrameworkFixture.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

// A scene with the ads dispatcher started (its no-internet and no-video dialogue templates
// set) and a coin video button whose UI is a child of the button's object.
class WatchVideoGetCoinsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        AdInitializer* ads = Create("Ads")->AddComponent<AdInitializer>();
        ads->NoInternetAvailableDialogue = Template("No Internet")->Handle();
        ads->NoAdAvailableDialogue = Template("No Video")->Handle();
        Run(1.5);  // the SDK is up and a rewarded ad is loaded
        panel = Create("Panel");
        ui = Create("WatchVideo", panel);
        button = panel->AddComponent<WatchVideoGetCoins>();
        // The UI is a child, so hiding it leaves the panel with the component active, and the
        // automatic refresh can bring it back.
        button->UI = ui->Handle();
    }
    // Sets how the rewarded ad plays and loads. Watched to the end, it takes 5 seconds, closes 0.5
    // later and needs 1 more to load the next, so the 8 seconds that the tests run cover it all.
    void Watch(bool toTheEnd) {
        engine::AdUnitBehaviour b;
        b.watchToEnd = toTheEnd;
        b.closeAfterSeconds = toTheEnd ? 0.5f : 1.0f;
        b.adSeconds = 5.0f;
        b.loadSeconds = 1.0f;
        engine::AdMediationSdk::Instance().SetUnitBehaviour(adstest::kRewardedUnit, b);
    }
    static int Coins() { return StoredKeys::Get(StoredKeys::TotalCoins); }
    // Counts since the SDK started, the load from SetUp included, so tests compare two readings.
    static int Loads() {
        return engine::AdMediationSdk::Instance().LoadRequestCount(engine::AdFormat::Rewarded,
                                                                   adstest::kRewardedUnit);
    }

    engine::SceneObject* panel = nullptr;
    engine::SceneObject* ui = nullptr;
    WatchVideoGetCoins* button = nullptr;
};

TEST_F(WatchVideoGetCoinsTest, AReadyAdWatchedToTheEndAdds1000CoinsOnce) {
    Watch(true);
    ASSERT_TRUE(AdInitializer::CanShowAppLovinAdIncentivized());
    button->WatchVideoAndGetCoins();
    EXPECT_TRUE(button->isAdAvailable);
    EXPECT_TRUE(button->isInternetAvailable);
    EXPECT_TRUE(Logged(" Ad Available : True"));
    EXPECT_TRUE(Logged("Trying to show rewarded addTrue"));
    EXPECT_EQ(Coins(), 0);  // not before the ad says the reward was earned
    Run(8.0);
    EXPECT_EQ(Coins(), 1000);
    // Time for a second or late report of the same reward, which must not pay again.
    Run(10.0);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(TopObjects("No Video"), 0);
    EXPECT_EQ(TopObjects("No Internet"), 0);
}

TEST_F(WatchVideoGetCoinsTest, AVideoClosedBeforeItsEndGivesNothing) {
    Watch(false);
    button->WatchVideoAndGetCoins();
    Run(8.0);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(WatchVideoGetCoinsTest, WithoutAReadyAdALoadIsAskedAndTheNoVideoDialogueShows) {
    Watch(true);
    button->WatchVideoAndGetCoins();  // uses the loaded ad
    // Read after the first press, so that a rise comes from the second one.
    const int loadsBefore = Loads();
    button->WatchVideoAndGetCoins();  // while it plays, none is ready
    EXPECT_FALSE(button->isAdAvailable);
    EXPECT_TRUE(Logged(" Ad Available : False"));
    EXPECT_TRUE(Logged("Trying to show rewarded addFalse"));
    EXPECT_EQ(TopObjects("No Video"), 1);
    EXPECT_GT(Loads(), loadsBefore);
    Run(8.0);
    // Two presses but one video watched, so 1000 and not 2000.
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(WatchVideoGetCoinsTest, OfflineAPressShowsOnlyTheNoInternetDialogue) {
    engine::NetworkReachability::SetForcedOffline(true);
    button->WatchVideoAndGetCoins();
    EXPECT_FALSE(button->isInternetAvailable);
    // The ad loaded in SetUp does not count as available while there is no internet.
    EXPECT_FALSE(button->isAdAvailable);
    EXPECT_EQ(TopObjects("No Internet"), 1);
    EXPECT_EQ(TopObjects("No Video"), 0);
    // Neither True nor False was logged: the press did not get as far as reporting on an ad.
    EXPECT_FALSE(Logged(" Ad Available : ", true));
    EXPECT_TRUE(Logged("Trying to show rewarded addFalse"));
    Run(8.0);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(WatchVideoGetCoinsTest, ARefreshShowsTheButtonExactlyWhileAVideoIsReadyAndNeverADialogue) {
    button->ReloadRewardedAd();
    EXPECT_TRUE(ui->ActiveSelf());
    EXPECT_TRUE(Logged("Can show rewarded addTrue"));

    engine::NetworkReachability::SetForcedOffline(true);
    // The loaded ad is the same as before; being offline is enough to hide the button.
    button->ReloadRewardedAd();
    EXPECT_FALSE(ui->ActiveSelf());
    EXPECT_FALSE(button->isInternetAvailable);
    // The player did not ask for anything here, so a refresh stays silent where a press would open
    // a dialogue.
    EXPECT_EQ(TopObjects("No Internet"), 0);
    EXPECT_EQ(TopObjects("No Video"), 0);
}

TEST_F(WatchVideoGetCoinsTest, AnAutomaticRefreshShowsTheButtonOnceAVideoHasLoaded) {
    Watch(true);
    button->RefreshAutomatically = true;
    button->RefreshRate = 1.0f;
    button->WatchVideoAndGetCoins();  // the only ready ad is now playing
    panel->SetActive(false);
    panel->SetActive(true);  // enabled again: refreshes at once, then every second
    // Hidden at once, as the next ad has not loaded yet.
    EXPECT_FALSE(ui->ActiveSelf());
    engine::Time::SetTimeScale(0.01f);  // behind a slowed-down screen too
    // At this scale 8 seconds are 0.08 of game time, less than one refresh interval, so the
    // refresh has to count real time.
    Run(8.0);
    EXPECT_TRUE(AdInitializer::CanShowAppLovinAdIncentivized());
    EXPECT_TRUE(ui->ActiveSelf());
    EXPECT_EQ(TopObjects("No Video"), 0);
}

}  // namespace
}  // namespace game
