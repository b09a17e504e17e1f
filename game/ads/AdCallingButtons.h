#pragma once

#include "engine/core/Component.h"

namespace game {

// The buttons of the ad test scene: every ad moment of the dispatcher, every single network
// attempt, the banner chain and the adapter's banner, and the mediation debugger, called
// directly. The network buttons pass no time gate and leave the failure counter as the last
// ad event left it.
class AdCallingButtons : public engine::Component {
    CROPLINE_COMPONENT(AdCallingButtons, engine::Component)
public:
    void ShowAppLovinDebugger();
    void ShowExitButtonMainMenuAd();
    void ShowExitButtonGameplayAd();
    void ShowStartButtonPressAdd();
    void ShowGamePlayStartAdd();
    void ShowGamePausedAdd();
    void ShowGameCompleteScreenAdd();
    void ShowGameFaillScreenAdd();
    void ShowBackToMainMenuScreenAdd();
    void ShowSelectionScreenEntredAd();
    void ShowGameStartedAdd();

    void ShowGoogleMobileAdsIntestetial();
    void ShowUnityAds();
    void ShowChartboost();
    void ShowAppLovin();
    void ShowVungleAd();
    void ShowAdColony();
    void ShowFacebook();

    void ShowAppLovinAdsRewardedAdGetCoins();
    void ShowUnityAdsRewardedAdGetCoins();
    void ShowVungleAdRewardedAdGetCoins();
    void ShowFacebookAdsRewardedAdGetCoins();

    void ShowBanner();
    void HideBanner();
    void ShowApplovinBanner();
    void ShowUnityAdsBanner();
    void ShowVungleAdBanner();
    void ShowFacebookBanner();
    void ForceShowAppLovinBannerAds();
    void ForceShowFacebookBannerAds();

    // Networks without an adapter here: nothing to do.
    void ForceShowUnityAds() {}
    void LoadFacebookAdsRewardedAdGetCoins() {}
    void VungleAdHandlerInitVungleAdHandler() {}

    static void Bind(engine::TypeBuilder<AdCallingButtons>& t);
};

}  // namespace game
