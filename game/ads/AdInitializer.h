#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "game/ads/AdvertisementEventType.h"
#include "game/ads/AdvertisementType.h"
#include "game/ads/AppLovinAdHander.h"
#include "game/ads/IconAd.h"
#include "game/appservices/ApplicationBrand.h"

namespace game {

// The app's single door to advertising. As a component it sits in the start-up scene and in
// every scene whose icon-ad and dialogue templates must be the current ones; the first one
// created in a process runs the ads start-up (settings, schedule, brand and identifiers,
// start-up dialogue decisions, notifications, the ad mediation SDK), catching every failure
// in one place ("Error Initializing Ads"; a later scene's component then tries again while
// the loading step was not reached).
//
// Its static operations are what the game calls at its moments: each asks the schedule for a
// network, applies the real-time gate between ads and hands the request to that network; a
// network without an ad passes it along the failure stack until one shows or the failure
// limit is reached. Process-wide state is static; everything runs on the main thread.
class AdInitializer : public engine::Component {
    CROPLINE_COMPONENT(AdInitializer, engine::Component)
public:
    // Designer-set templates, copied into the scene when needed.
    engine::ObjectHandle IconAdGO;
    engine::ObjectHandle NoInternetAvailableDialogue;
    engine::ObjectHandle NoAdAvailableDialogue;

    // Identifiers copied from the settings at start-up (InitializeIds); only the four
    // AppLovin ones are used beyond it.
    std::string FLURRY_API_ANDROID;
    std::string FLURRY_API_IOS;
    std::string UNITY_ADS;
    std::string UNITY_PROJECT_ID;
    std::string AppLovinBannerAdUnitID;
    std::string AppLovinInterstetialAdUnitID;
    std::string AppLovinRewardedAdUnitID;
    std::string AppLovinAppOpenUnitID;
    std::string adUnitIdAppOpen;
    std::string adUnitIDBannerId;
    std::string adUnitIdIntestetial;
    std::string adUnitIdNative;
    std::string adUnitIdRewarded;
    std::string adUnitIdRewardedIntestetial;
    std::string facebookBannerPlacementID;
    std::string facebookInterPlacementID;
    std::string facebookRewardedPlacementID;

    // --- Process-wide state ---
    static inline engine::ComponentRef<AdInitializer> intance;  // the most recently created
    static inline bool initialized = false;  // the start-up reached the ad loading step
    // The settings' own brand record (not a copy), set by the start-up; it lives as long as
    // the shared settings record does.
    static inline ApplicationBrand* SelectedBrand = nullptr;
    static inline float AD_SHOW_DELAY = 0.0f;
    static inline float LastTime = -1.0f;  // real time of the last request through the gate
    static inline std::int32_t TotalFailuresToTest = 10;
    static inline std::int32_t CurrentFailureIndex = 0;
    static inline std::int32_t TotalBannerFailuresToTest = 10;
    static inline std::int32_t CurrentBannerFailureIndex = 0;
    static inline std::vector<IconAd> Icons;
    static inline float DelayPerIconAd = 0.0f;
    static inline bool DailyRewardCheck = false;

    // Start-up dialogues: what the schedule asks for, and what is due this launch.
    static inline bool ShouldShowPrivacyDialogue = false;
    static inline std::string PrivacyDialogueText;
    static inline std::string PrivacyDialogueURL;
    static inline bool WillShowPrivacyDialogue = false;
    static inline bool ShouldShowUpdateDialogue = false;
    static inline std::string UpdateDialogueText;
    static inline float UpdateDialogueVersion = 0.0f;
    static inline std::int32_t UpdateDialogueSkipCount = 0;
    static inline bool WillShowUpdateDialogueOnMainMenu = false;
    static inline bool ShouldShowInformationDialogue = false;
    static inline std::string InformationDialogueHeading;
    static inline std::string InformationDialogueText;
    static inline float InformationDialogueVersion = 0.0f;
    static inline bool WillShowInformationDialogue = false;

    // Back to the state of a fresh process (tests): every static above to its initial value.
    static void ResetProcessState();

    // --- Game moments ---
    static void ShowGameStartedAdd();
    static void ShowStartButtonPressAdd();
    static void ShowSelectionScreenEntredAd();
    static void ShowGamePlayStartAdd();
    static void ShowGamePausedAdd();
    static void ShowGameCompleteScreenAdd();
    static void ShowGameFaillScreenAdd();
    static void ShowBackToMainMenuScreenAdd();
    static void ShowMainMenuExitDialogueAdd();
    static void ShowGameplayExitDialogueAdd();
    static void StoreSceneEntred();
    static void StartGamePlay();

    // Instance twins for buttons and events.
    void ShowStartButtonPressAddNonStatic() { ShowStartButtonPressAdd(); }
    void ShowGamePlayStartAddNonStatic() { ShowGamePlayStartAdd(); }
    void ShowGamePausedAddNonStatic() { ShowGamePausedAdd(); }
    void ShowGameCompleteScreenAddNonStatic() { ShowGameCompleteScreenAdd(); }
    void ShowGameFaillScreenAddNonStatic() { ShowGameFaillScreenAdd(); }
    void ShowBackToMainMenuScreenAddNonStatic() { ShowBackToMainMenuScreenAdd(); }
    void ShowSelectionScreenEntredAdNonStatic() { ShowSelectionScreenEntredAd(); }
    void ShowGameStartedAddNonStatic() { ShowGameStartedAdd(); }
    void HideBannerViewNonStatic() { HideBannerView(); }

    // Level analytics hooks: no analytics service is attached.
    static void LogLevelStartEvent(const std::string& /*levelSaveKey*/) {}
    static void LogLevelStartEvent(int /*levelNumber*/) {}
    static void LogLevelCompleteEvent(const std::string& /*levelSaveKey*/) {}
    static void LogLevelCompleteEvent(int /*levelNumber*/) {}
    static void LogLevelFailEvent(const std::string& /*levelSaveKey*/) {}
    static void LogLevelFailEvent(int /*levelNumber*/) {}

    // --- Dispatch core ---
    static void ShowAdWithEventType(AdvertisementEventType type);
    // The real-time gate, then the network attempt.
    static void ShowAdWithAdEvent(AdvertisementType typeToShow);
    // Asks the network; one without an ad passes the request along the failure stack.
    static void ShowAdWithAdEventUnconditionally(AdvertisementType typeToShow);
    static void ShowAdOnAdFailure(AdvertisementType ae);
    // The failure stack's entry after the first occurrence of `failed` (after the last comes
    // the first); Vungle when `failed` is not in the stack.
    static AdvertisementType FindNextAdEventToShowOnAdEventFailure(AdvertisementType failed);
    // Counts a failure of this request; true while below TotalFailuresToTest.
    static bool IncrementAndTestFailure();
    static void ShowGoogleMobileAdsIntestetial();
    static void ShowChartboost();
    static void ShowUnityAds();
    static void ShowAppLovinInterstetial();
    static void ShowAdColonyInterstetial();
    static void ShowVungleAd();
    static void ShowFacebookInter();

    // --- Banner ---
    static void ShowBannerView();
    static void HideBannerView();
    static void ShowBannerAdWithAdEventUnconditionally(AdvertisementType ae);
    static void ShowBannerAdOnAdFailure(AdvertisementType ae);
    static AdvertisementType FindNextBannerAdEventToShowOnAdEventFailure(AdvertisementType failed);
    static bool IncrementAndTestBannerFailure();
    static void ShowGoogleMobileAdsBannerView();
    static void ShowUnityAdsBannerView();
    static void ShowAppLovinBannerView();
    static void ShowVungleAdsBannerView();
    static void ShowFacebookAdsBannerView();

    // --- Rewarded video ---
    static bool CanShowAppLovinAdIncentivized();
    static void LoadAppLovinAdIncentivized();
    static void ShowAppLovinAdIncentivizedGetCoins();
    static void ShowAppLovinAdIncentivized(OnSuccessfullRewardedAd callback);
    static void AdRewardGetCoins();  // +1000 stored coins
    static bool CanShowGoogleMobileAdsAdIncentivized() { return false; }
    static bool CanShowVungleAdIncentivized() { return false; }
    static bool CanShowUnityAdIncentivized() { return false; }
    static bool CanShowFacebookAdsIncentivized() { return false; }
    static void LoadGoogleMobileAdsIncentivized() {}
    static void LoadUnityAdIncentivized() {}
    static void LoadVungleAdIncentivized() {}
    static void LoadFacebookAdIncentivized() {}
    static void ShowGoogleMobileAdIncentivizedGetCoins();
    static void ShowUnityAdIncentivizedGetCoins();
    static void ShowVungleAdIncentivizedGetCoins();
    static void ShowFacebookAdsGetCoins();

    // --- Icons, dialogues, analytics ---
    static void ShowIconAdWithEventType(AdvertisementEventType type);
    static void ShowIconAd();
    static bool TestInternetReachability(bool showDialogueOnNotReachable);
    static void ShowWatchVideoAdNotAvailableDialogue();
    static void LogFlurryEvent(const std::string& e);
    static void DailyRewardButtonClick();
    static void ShowCBMoreApps() {}
    // Create the tracking-consent handler and the notifications handler (which schedules
    // the play reminder); nothing more.
    static void AppTrackingTransparencyCheckiOS();
    static void InitializeNotificationsHandler();

    // --- App links: each opens an address in the browser or store app and returns at once.
    // The addresses come from the selected brand (the settings' brand before the start-up),
    // the schedule's privacy address and the settings' store address; the platform opens
    // only web and store addresses. Bound by these names to buttons of every scene with an
    // AdInitializer. ---
    static void MoreAppsButtonPress();
    static void YoutubeButtonClick();
    static void FBButtonClick();
    static void TwitterButtonClick();
    static void GPlusButtonClick();
    static void InstagramButtonClick();
    static void PrivacyPolicyButtonPress();
    static void RateUsButtonPress();
    // The store's details address with the query key "id" set to the package id.
    static std::string RateUsAddress();

    // --- Identity ---
    static const std::string& GetbundleIdentifier();
    static const std::string& GetbundleVersion();
    static const std::string& GetproductName();
    const std::string& GetUnityAdsGameID() const { return UNITY_ADS; }

    // --- Start-up steps (throw AdStartupError; the start-up catches it) ---
    static void AdFileDidLoaded();
    static void InitializeAndLoadAllAds();
    static void InitializeIdsStatic();
    static void LoadAdsStatic();
    void InitializeIds();
    void LoadAds();

    static void Bind(engine::TypeBuilder<AdInitializer>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    // Lets buttons call a static operation through the component.
    template <void (*Operation)()>
    void Forward() {
        Operation();
    }
    static const ApplicationBrand& Brand();
    static void PlaceCopy(engine::ObjectHandle AdInitializer::*templateField, const char* what);
    static void AttemptNetwork(AdvertisementType network);
    static void AttemptBanner(AdvertisementType network);

    // Networks tried in the current request since the last AppLovin attempt.
    static inline int attemptsWithoutAdapter_ = 0;
};

}  // namespace game
