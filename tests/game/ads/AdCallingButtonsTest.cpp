/*
 * Presses the ad test scene's buttons and judges the result by the captured log. Each test puts a
 * schedule into the settings, adds an AdInitializer, lets time run and only then creates the
 * buttons, since the start-up reads the schedule and the buttons act on the state it leaves. A log
 * sequence number taken just before a press separates its lines from older ones. One test presses
 * by method name; the other calls the methods directly and follows the failure counter from press
 * to press.
 */
#include "game/ads/AdCallingButtons.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/ads/AdsTestEnvironment.h"

namespace game {
namespace {

using namespace adstest;

class AdCallingButtonsTest : public AdsTest {
protected:
    // Creates a new object on each call, so a test calls it once and keeps the pointer; the scene
    // owns the component.
    AdCallingButtons* Buttons() {
        return world.ActiveScene().CreateObject("Buttons")->AddComponent<AdCallingButtons>();
    }
    // Counts lines that match the text exactly and were logged after the given sequence number,
    // which itself is not included. A partial match does not count.
    static int Count(const std::string& text, std::uint64_t after) {
        int n = 0;
        for (const engine::LogLine& line : engine::Log::Captured()) {
            n += line.sequence > after && line.text == text;
        }
        return n;
    }
};

// Every button of the ad test scene, by its bound name, reaches what it names.
TEST_F(AdCallingButtonsTest, EachButtonCallsItsEntryPoint) {
    // The schedule must be in the settings before the initializer is added, because adding it runs
    // the start-up. This schedule has no events, so the lines below come from the attempts
    // themselves and not from an ad being drawn.
    ZEKTSettings::Instance().AdsFile = Text("TestSchedule", Schedule(""));
    world.ActiveScene().CreateObject("Ads")->AddComponent<AdInitializer>();
    Run(1.0);
    AdCallingButtons* buttons = Buttons();
    const std::pair<const char*, const char*> cases[] = {
        {"ShowExitButtonMainMenuAd", "Trying To Show AdMainMenuExitDialogue"},
        {"ShowExitButtonGameplayAd", "Trying To Show AdGameplayExitDialogue"},
        {"ShowStartButtonPressAdd", "Trying To Show AdPlayButtonPress"},
        {"ShowGamePlayStartAdd", "Trying To Show AdGameplayStart"},
        {"ShowGamePausedAdd", "Trying To Show AdGamePause"},
        {"ShowGameCompleteScreenAdd", "Trying To Show AdGameComplete"},
        {"ShowGameFaillScreenAdd", "Trying To Show AdGameFail"},
        {"ShowBackToMainMenuScreenAdd", "Trying To Show AdGameplayHome"},
        {"ShowSelectionScreenEntredAd", "Trying To Show AdSelectionScene"},
        {"ShowGameStartedAdd", "Game start"},
        {"ShowGoogleMobileAdsIntestetial", "Next Ad To Show After Failure of Admob is Vungle"},
        {"ShowUnityAds", "Trying To Show UnityAd"},
        {"ShowChartboost", "Next Ad To Show After Failure of Chartboost is Vungle"},
        {"ShowAppLovin", "Trying To Show AppLovin Ads"},
        {"ShowVungleAd", "Trying To Show Vungle Ads"},
        {"ShowAdColony", "Trying To Show AdColoney Ads"},
        {"ShowFacebook", "Trying To Show Facebook Ads"},
        {"ShowAppLovinAdsRewardedAdGetCoins", "Trying To Show AppLovin Rewarded Ads "},
        {"ShowUnityAdsRewardedAdGetCoins", "Trying To Show UnityAd Rewarded "},
        {"ShowVungleAdRewardedAdGetCoins", "Trying To Show Vungle Rewarded Ads "},
        {"ShowFacebookAdsRewardedAdGetCoins", "Trying To Show UnityAd Rewarded "},
        {"ShowBanner", "Show Banner View"},
        {"HideBanner", "Hide Banner"},
        {"ShowApplovinBanner", "Trying To Show Applovin Banner Directly"},
        {"ShowUnityAdsBanner", "Trying To Show UnityAd Banner Directly"},
        {"ForceShowAppLovinBannerAds", "Trying To Show Banner"},
        {"ForceShowFacebookBannerAds", "Trying To Show Banner Banner Directly"},
    };
    for (const auto& [method, line] : cases) {
        SCOPED_TRACE(method);
        // Some expected lines repeat, such as the Unity rewarded line for both the Unity and the
        // Facebook button, so each search must begin after the previous press.
        const std::uint64_t before = engine::Log::LastSequence();
        EXPECT_TRUE(buttons->CallMethod(method));
        EXPECT_NE(engine::Log::Find(line, false, before), nullptr);
    }
    // These buttons exist but log nothing here. The unchanged sequence number proves that no line
    // at all was added, which a search for one particular text could not.
    for (const char* method : {"ForceShowUnityAds", "LoadFacebookAdsRewardedAdGetCoins",
                               "VungleAdHandlerInitVungleAdHandler"}) {
        const std::uint64_t before = engine::Log::LastSequence();
        EXPECT_TRUE(buttons->CallMethod(method));
        EXPECT_EQ(engine::Log::LastSequence(), before) << method;
    }
    EXPECT_TRUE(buttons->CallMethod("ShowAppLovinDebugger"));
    EXPECT_TRUE(engine::AdMediationSdk::Instance().IsDebuggerOpen());
}

TEST_F(AdCallingButtonsTest, NetworkButtonsPassNoGateAndDoNotResetTheFailureCounter) {
    engine::AdUnitBehaviour empty;
    // With no fill the interstitial can never become ready, so each AppLovin attempt fails and the
    // walk comes round until the limit.
    empty.fill = false;
    engine::AdMediationSdk::Instance().SetUnitBehaviour(kInterUnit, empty);
    ZEKTSettings::Instance().AdsFile =
        Text("TestSchedule", Schedule(Event("GameComplete", 0, {{"AppLovin", 100}})));
    world.ActiveScene().CreateObject("Ads")->AddComponent<AdInitializer>();
    Run(1.5);
    AdCallingButtons* buttons = Buttons();

    std::uint64_t before = engine::Log::LastSequence();
    buttons->ShowAppLovin();  // 1.5 s after launch: an ad event would be refused here
    // The counter starts at 0 and each failed AppLovin attempt adds one. The tenth reaches the
    // limit, so there are ten attempts and one closing line.
    EXPECT_EQ(Count("Trying To Show AppLovin Ads", before), 10);
    EXPECT_EQ(Count("Reached Failure Limit, NO AD SHOWN", before), 1);
    EXPECT_EQ(engine::Log::Find("Cannot Show Ad This Time", true, before), nullptr);

    before = engine::Log::LastSequence();
    buttons->ShowAppLovin();  // the limit is used up: stops at once
    EXPECT_EQ(Count("Trying To Show AppLovin Ads", before), 1);
    // The counter was left at 10, so this single attempt makes it 11, which is already past the
    // limit. A network button that reset the counter would give ten attempts again.
    EXPECT_NE(engine::Log::Find("Ads Failed Till Now 11", false, before), nullptr);
    EXPECT_EQ(Count("Reached Failure Limit, NO AD SHOWN", before), 1);

    // The next ad event resets the counter, even though its own request meets the gate.
    buttons->ShowGameCompleteScreenAdd();
    // The gate refuses the request, so nothing is shown, yet the counter is back at 0. The next
    // press therefore has its full ten attempts.
    EXPECT_TRUE(Logged("Cannot Show Ad This Time. Please Wait ", true));
    before = engine::Log::LastSequence();
    buttons->ShowAppLovin();
    EXPECT_EQ(Count("Trying To Show AppLovin Ads", before), 10);
}

}  // namespace
}  // namespace game
