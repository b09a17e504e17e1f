#pragma once

#include <functional>
#include <string>

#include "game/ads/AppOpenAdStatus.h"

namespace game {

// Called once when the user has earned the reward of a rewarded ad.
using OnSuccessfullRewardedAd = std::function<void()>;

// The AppLovin MAX adapter: drives the ad mediation SDK for interstitials, rewarded videos,
// one banner and app-open ads. It keeps ads preloaded by reloading after each use (no timed
// retries), tracks the app-open ad in `appOpenStatus`, keeps the banner hidden while an
// app-open ad is on screen, and pays a rewarded ad's reward to its callback exactly once.
// One shared instance per process; every call and SDK event runs on the main thread.
class AppLovinAdHander {
public:
    static AppLovinAdHander& Instance();
    // A fresh instance on the next Instance() (tests; reset the SDK along with it).
    static void ResetInstance();

    AppOpenAdStatus appOpenStatus = AppOpenAdStatus::NONE;
    bool isBannerAdLoaded = false;     // a banner has loaded and none failed since
    bool isBannerInitialized = false;  // the banner has been created
    bool isRewardedInitialized = false;
    bool isRewardedInterInitialized = false;  // stays false: the format is never started
    std::string BannerAdUnitId;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string AppOpenAdUnitId;
    static constexpr const char* RewardedInterstitialAdUnitId =
        "ENTER_REWARD_INTER_AD_UNIT_ID_HERE";
    OnSuccessfullRewardedAd rewardAdCallBack;  // reward of the rewarded ad being shown
    bool isBannerShown = false;  // the adapter last asked the SDK to show (true) or hide it

    // Stores the ad unit ids and starts the SDK with the key; the SDK's initialised event
    // then sets up and loads every format.
    void Initialize(const std::string& sdkKey, const std::string& bannerAdUnitId,
                    const std::string& interstitialAdUnitId, const std::string& rewardedAdUnitId,
                    const std::string& appOpenAdUnitId);

    void LoadInterstitial();
    bool IsInterstitialReady() const;
    void ShowInterstitial();

    void LoadRewardedAd();
    bool IsRewardedAdReady() const;
    // Keeps `callback` only when an ad is really shown, so a refused show leaves an earlier
    // stored callback in place.
    void ShowRewardedAd(OnSuccessfullRewardedAd callback);

    void LoadBanner();
    void ShowBanner();  // refused while an app-open ad is shown
    void HideBanner();
    bool IsBannerShown() const { return isBannerShown; }

    void LoadAppOpenInterstitial();
    void ShowAppOpenAd();
    bool isAppOpenAddLoaded() const { return appOpenStatus == AppOpenAdStatus::Loaded; }
    bool isAppOpenAddLoadedFailed() const { return appOpenStatus == AppOpenAdStatus::LoadedFailed; }

    // The app was paused (true) or resumed (false): on resume shows a ready app-open ad, or
    // starts loading one.
    void OnApplicationPause(bool paused);

    void ShowApplovinDubuger();

    // The rewarded interstitial is wired but never started: nothing calls its set-up, so its
    // loads only write the not-initialised line.
    void InitializeRewardedInterstitialAds();
    void LoadRewardedInterstitialAd();
    bool IsRewardedInterstitialAdReady() const;
    void ShowRewardedInterstitialAd(OnSuccessfullRewardedAd callback);

private:
    AppLovinAdHander() = default;

    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeAppOpenAds();
    void PayReward();

    bool subscribedToSdk_ = false;
};

}  // namespace game
