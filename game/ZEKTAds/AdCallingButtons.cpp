/*
 * Gives the ad calls a component face: Bind publishes methods without arguments under fixed names,
 * and their bodies pass the request on to AdInitializer's static functions or, in two cases,
 * straight to the AppLovinAdHander instance. The methods shown here keep no state and return
 * nothing, so a caller does not learn from them whether an ad appeared. They fall into calls named
 * after a moment in the game, calls named after an ad network, rewarded ads and banners.
 */
#include "game/ZEKTAds/AdCallingButtons.h"

#include "engine/core/Log.h"
#include "game/ZEKTAds/AdInitializer.h"
#include "game/ZEKTAds/AppLovinAdHander.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(AdCallingTest)

void AdCallingTest::Bind(engine::TypeBuilder<AdCallingTest>& t) {
    using A = AdCallingTest;
    // The strings are what a lookup by name has to match, unusual spellings included, so renaming
    // a C++ method should leave its string alone unless the callers change too.
    t.Method("ShowAppLovinDebugger", &A::ShowAppLovinDebugger)
        .Method("ShowExitButtonMainMenuAd", &A::ShowExitButtonMainMenuAd)
        .Method("ShowExitButtonGameplayAd", &A::ShowExitButtonGameplayAd)
        .Method("ShowStartButtonPressAdd", &A::ShowStartButtonPressAdd)
        .Method("ShowGamePlayStartAdd", &A::ShowGamePlayStartAdd)
        .Method("ShowGamePausedAdd", &A::ShowGamePausedAdd)
        .Method("ShowGameCompleteScreenAdd", &A::ShowGameCompleteScreenAdd)
        .Method("ShowGameFaillScreenAdd", &A::ShowGameFaillScreenAdd)
        .Method("ShowBackToMainMenuScreenAdd", &A::ShowBackToMainMenuScreenAdd)
        .Method("ShowSelectionScreenEntredAd", &A::ShowSelectionScreenEntredAd)
        .Method("ShowGameStartedAdd", &A::ShowGameStartedAdd)
        .Method("ShowGoogleMobileAdsIntestetial", &A::ShowGoogleMobileAdsIntestetial)
        .Method("ShowUnityAds", &A::ShowUnityAds)
        .Method("ShowChartboost", &A::ShowChartboost)
        .Method("ShowAppLovin", &A::ShowAppLovin)
        .Method("ShowVungleAd", &A::ShowVungleAd)
        .Method("ShowAdColony", &A::ShowAdColony)
        .Method("ShowFacebook", &A::ShowFacebook)
        .Method("ShowAppLovinAdsRewardedAdGetCoins", &A::ShowAppLovinAdsRewardedAdGetCoins)
        .Method("ShowUnityAdsRewardedAdGetCoins", &A::ShowUnityAdsRewardedAdGetCoins)
        .Method("ShowVungleAdRewardedAdGetCoins", &A::ShowVungleAdRewardedAdGetCoins)
        .Method("ShowFacebookAdsRewardedAdGetCoins", &A::ShowFacebookAdsRewardedAdGetCoins)
        .Method("ShowBanner", &A::ShowBanner)
        .Method("HideBanner", &A::HideBanner)
        .Method("ShowApplovinBanner", &A::ShowApplovinBanner)
        .Method("ShowUnityAdsBanner", &A::ShowUnityAdsBanner)
        .Method("ShowVungleAdBanner", &A::ShowVungleAdBanner)
        .Method("ShowFacebookBanner", &A::ShowFacebookBanner)
        .Method("ForceShowAppLovinBannerAds", &A::ForceShowAppLovinBannerAds)
        .Method("ForceShowFacebookBannerAds", &A::ForceShowFacebookBannerAds)
        .Method("ForceShowUnityAds", &A::ForceShowUnityAds)
        .Method("LoadFacebookAdsRewardedAdGetCoins", &A::LoadFacebookAdsRewardedAdGetCoins)
        .Method("VungleAdHandlerInitVungleAdHandler", &A::VungleAdHandlerInitVungleAdHandler);
}

// Goes to the AppLovin handler itself, not through AdInitializer.
void AdCallingTest::ShowAppLovinDebugger() {
    AppLovinAdHander::Instance().ShowApplovinDubuger();
}
// The calls from here to ShowGameStartedAdd name a moment in the game, not a network; which ad
// answers is left to AdInitializer.
void AdCallingTest::ShowExitButtonMainMenuAd() {
    AdInitializer::ShowMainMenuExitDialogueAdd();
}
void AdCallingTest::ShowExitButtonGameplayAd() {
    AdInitializer::ShowGameplayExitDialogueAdd();
}
void AdCallingTest::ShowStartButtonPressAdd() {
    AdInitializer::ShowStartButtonPressAdd();
}
void AdCallingTest::ShowGamePlayStartAdd() {
    AdInitializer::ShowGamePlayStartAdd();
}
void AdCallingTest::ShowGamePausedAdd() {
    AdInitializer::ShowGamePausedAdd();
}
void AdCallingTest::ShowGameCompleteScreenAdd() {
    AdInitializer::ShowGameCompleteScreenAdd();
}
void AdCallingTest::ShowGameFaillScreenAdd() {
    AdInitializer::ShowGameFaillScreenAdd();
}
void AdCallingTest::ShowBackToMainMenuScreenAdd() {
    AdInitializer::ShowBackToMainMenuScreenAdd();
}
void AdCallingTest::ShowSelectionScreenEntredAd() {
    AdInitializer::ShowSelectionScreenEntredAd();
}
void AdCallingTest::ShowGameStartedAdd() {
    AdInitializer::ShowGameStartedAdd();
}

// From here to ShowFacebook the caller picks the network, one AdInitializer function for each. The
// target names do not follow one pattern, so check them one by one when adding a network.
void AdCallingTest::ShowGoogleMobileAdsIntestetial() {
    AdInitializer::ShowGoogleMobileAdsIntestetial();
}
void AdCallingTest::ShowUnityAds() {
    AdInitializer::ShowUnityAds();
}
void AdCallingTest::ShowChartboost() {
    AdInitializer::ShowChartboost();
}
void AdCallingTest::ShowAppLovin() {
    AdInitializer::ShowAppLovinInterstetial();
}
void AdCallingTest::ShowVungleAd() {
    AdInitializer::ShowVungleAd();
}
void AdCallingTest::ShowAdColony() {
    AdInitializer::ShowAdColonyInterstetial();
}
void AdCallingTest::ShowFacebook() {
    AdInitializer::ShowFacebookInter();
}

// The four rewarded calls only ask for the ad. No coins are added in these methods, and no
// callback is passed along.
void AdCallingTest::ShowAppLovinAdsRewardedAdGetCoins() {
    AdInitializer::ShowAppLovinAdIncentivizedGetCoins();
}
void AdCallingTest::ShowUnityAdsRewardedAdGetCoins() {
    AdInitializer::ShowUnityAdIncentivizedGetCoins();
}
void AdCallingTest::ShowVungleAdRewardedAdGetCoins() {
    AdInitializer::ShowVungleAdIncentivizedGetCoins();
}
void AdCallingTest::ShowFacebookAdsRewardedAdGetCoins() {
    AdInitializer::ShowFacebookAdsGetCoins();
}

// Names no network, unlike the banner calls further down; HideBanner is its counterpart and takes
// no network either.
void AdCallingTest::ShowBanner() {
    AdInitializer::ShowBannerView();
}
void AdCallingTest::HideBanner() {
    AdInitializer::HideBannerView();
}
// Despite the wording of the log line, this still goes through AdInitializer;
// ForceShowAppLovinBannerAds is the call that does not.
void AdCallingTest::ShowApplovinBanner() {
    engine::Log::Debug("Trying To Show Applovin Banner Directly");
    AdInitializer::ShowAppLovinBannerView();
}
// Logs first, so the attempt shows in the log whatever AdInitializer then does with it.
void AdCallingTest::ShowUnityAdsBanner() {
    engine::Log::Debug("Trying To Show UnityAd Banner Directly");
    AdInitializer::ShowUnityAdsBannerView();
}
void AdCallingTest::ShowVungleAdBanner() {
    AdInitializer::ShowVungleAdsBannerView();
}
void AdCallingTest::ShowFacebookBanner() {
    AdInitializer::ShowFacebookAdsBannerView();
}
// Asks the handler for its banner without passing through AdInitializer, so nothing AdInitializer
// does around a banner request happens here.
void AdCallingTest::ForceShowAppLovinBannerAds() {
    AppLovinAdHander::Instance().ShowBanner();
}
void AdCallingTest::ForceShowFacebookBannerAds() {
    engine::Log::Debug("Trying To Show Banner Banner Directly");
}

}  // namespace game
