/*
 * Turns button presses of a test scene into direct calls on AdInitializer's static functions and,
 * for the debugger and one banner button, on the AppLovin adapter. The component holds no state:
 * failure counters, the time of the last ad and the banner state belong to the classes it calls,
 * so one press can change the outcome of the next. Presses fall into game moments, single
 * interstitial networks, rewarded videos and banners, and each group enters the dispatcher at a
 * different depth.
 */
#include "game/ads/AdCallingButtons.h"

#include "engine/core/Log.h"
#include "game/ads/AdInitializer.h"
#include "game/ads/AppLovinAdHander.h"

namespace game {

// The registered name differs from the class name; lookups by type name must use the string given
// here.
CROPLINE_REGISTER_COMPONENT_AS(AdCallingButtons, "AdCallingTest")

void AdCallingButtons::Bind(engine::TypeBuilder<AdCallingButtons>& t) {
    using A = AdCallingButtons;
    // The last three entries have empty bodies in the header, and stay bound so that their names
    // still resolve to a method.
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

void AdCallingButtons::ShowAppLovinDebugger() {
    AppLovinAdHander::Instance().ShowApplovinDubuger();
}
// From here to ShowGameStartedAdd the full event path runs: the time gate applies to the
// interstitial, while the icon ad is handled even when the gate refuses. Pressing two of these in
// quick succession therefore shows how the delay behaves.
void AdCallingButtons::ShowExitButtonMainMenuAd() {
    AdInitializer::ShowMainMenuExitDialogueAdd();
}
void AdCallingButtons::ShowExitButtonGameplayAd() {
    AdInitializer::ShowGameplayExitDialogueAdd();
}
void AdCallingButtons::ShowStartButtonPressAdd() {
    AdInitializer::ShowStartButtonPressAdd();
}
void AdCallingButtons::ShowGamePlayStartAdd() {
    AdInitializer::ShowGamePlayStartAdd();
}
void AdCallingButtons::ShowGamePausedAdd() {
    AdInitializer::ShowGamePausedAdd();
}
void AdCallingButtons::ShowGameCompleteScreenAdd() {
    AdInitializer::ShowGameCompleteScreenAdd();
}
void AdCallingButtons::ShowGameFaillScreenAdd() {
    AdInitializer::ShowGameFaillScreenAdd();
}
void AdCallingButtons::ShowBackToMainMenuScreenAdd() {
    AdInitializer::ShowBackToMainMenuScreenAdd();
}
void AdCallingButtons::ShowSelectionScreenEntredAd() {
    AdInitializer::ShowSelectionScreenEntredAd();
}
void AdCallingButtons::ShowGameStartedAdd() {
    AdInitializer::ShowGameStartedAdd();
}

// These requests enter the failover walk below the time gate. A network without an adapter passes
// the request to its successor, so a press here can end in an AppLovin interstitial.
void AdCallingButtons::ShowGoogleMobileAdsIntestetial() {
    AdInitializer::ShowGoogleMobileAdsIntestetial();
}
void AdCallingButtons::ShowUnityAds() {
    AdInitializer::ShowUnityAds();
}
void AdCallingButtons::ShowChartboost() {
    AdInitializer::ShowChartboost();
}
void AdCallingButtons::ShowAppLovin() {
    AdInitializer::ShowAppLovinInterstetial();
}
void AdCallingButtons::ShowVungleAd() {
    AdInitializer::ShowVungleAd();
}
void AdCallingButtons::ShowAdColony() {
    AdInitializer::ShowAdColonyInterstetial();
}
void AdCallingButtons::ShowFacebook() {
    AdInitializer::ShowFacebookInter();
}

// The AppLovin request is the one that can add coins, and it does so from the adapter's reward
// callback, not on the press itself.
void AdCallingButtons::ShowAppLovinAdsRewardedAdGetCoins() {
    AdInitializer::ShowAppLovinAdIncentivizedGetCoins();
}
void AdCallingButtons::ShowUnityAdsRewardedAdGetCoins() {
    AdInitializer::ShowUnityAdIncentivizedGetCoins();
}
void AdCallingButtons::ShowVungleAdRewardedAdGetCoins() {
    AdInitializer::ShowVungleAdIncentivizedGetCoins();
}
void AdCallingButtons::ShowFacebookAdsRewardedAdGetCoins() {
    AdInitializer::ShowFacebookAdsGetCoins();
}

// Starts the banner chain with a fresh banner failure count; the single-network banner buttons
// below continue with the count as it stands.
void AdCallingButtons::ShowBanner() {
    AdInitializer::ShowBannerView();
}
void AdCallingButtons::HideBanner() {
    AdInitializer::HideBannerView();
}
void AdCallingButtons::ShowApplovinBanner() {
    engine::Log::Debug("Trying To Show Applovin Banner Directly");
    AdInitializer::ShowAppLovinBannerView();
}
void AdCallingButtons::ShowUnityAdsBanner() {
    engine::Log::Debug("Trying To Show UnityAd Banner Directly");
    AdInitializer::ShowUnityAdsBannerView();
}
void AdCallingButtons::ShowVungleAdBanner() {
    AdInitializer::ShowVungleAdsBannerView();
}
void AdCallingButtons::ShowFacebookBanner() {
    AdInitializer::ShowFacebookAdsBannerView();
}
// Goes straight to the adapter, skipping the loaded and already-shown checks that
// ShowApplovinBanner passes through in the dispatcher.
void AdCallingButtons::ForceShowAppLovinBannerAds() {
    AppLovinAdHander::Instance().ShowBanner();
}
void AdCallingButtons::ForceShowFacebookBannerAds() {
    engine::Log::Debug("Trying To Show Banner Banner Directly");
}

}  // namespace game
