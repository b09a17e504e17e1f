/*
 * Turns the mediation SDK's events into a supply of preloaded ads. Initialize stores the unit ids,
 * subscribes and starts the SDK; the initialised event then runs OnSdkInitialized, where each
 * set-up registers its format's listeners before requesting the first ad. A dismissed
 * interstitial, rewarded or app-open ad leads to the next load. The formats meet in shared state:
 * appOpenStatus decides whether ShowBanner may act, and one rewardAdCallBack serves both rewarded
 * formats.
 */
#include "game/ads/AppLovinAdHander.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/ads/AdMediationSdk.h"
#include "game/ads/AdText.h"

namespace game {
namespace {

using engine::AdError;
using engine::AdErrorCodeName;
using engine::AdFormat;
using engine::Log;

engine::AdMediationSdk& Sdk() {
    return engine::AdMediationSdk::Instance();
}

// The local static is built on first use, so the holder exists whichever code asks first. Holding
// a pointer lets ResetInstance drop the object while the holder stays.
std::unique_ptr<AppLovinAdHander>& Shared() {
    static std::unique_ptr<AppLovinAdHander> shared;
    return shared;
}

// SDK listeners reach the adapter through Instance(), never through a captured pointer, so
// that they stay valid whatever happens to an earlier instance.
AppLovinAdHander& Self() {
    return AppLovinAdHander::Instance();
}

}  // namespace

AppLovinAdHander& AppLovinAdHander::Instance() {
    std::unique_ptr<AppLovinAdHander>& shared = Shared();
    if (!shared) {
        // The constructor is private, which std::make_unique cannot reach, so the object is
        // created with new inside this member.
        shared.reset(new AppLovinAdHander());
    }
    return *shared;
}

void AppLovinAdHander::ResetInstance() {
    // References taken from Instance() earlier dangle after this. subscribedToSdk_ goes with the
    // object, so the next instance subscribes again; that is why the SDK's own listeners have to
    // be reset too.
    Shared().reset();
}

void AppLovinAdHander::Initialize(const std::string& sdkKey, const std::string& bannerAdUnitId,
                                  const std::string& interstitialAdUnitId,
                                  const std::string& rewardedAdUnitId,
                                  const std::string& appOpenAdUnitId) {
    // The ids have to be in place before the SDK starts, because the loads that follow its
    // initialised event read them.
    BannerAdUnitId = bannerAdUnitId;
    InterstitialAdUnitId = interstitialAdUnitId;
    RewardedAdUnitId = rewardedAdUnitId;
    AppOpenAdUnitId = appOpenAdUnitId;
    // Names the units by role only: identifier values and the key stay out of the log.
    Log::Debug("AppLovin Initialize With Banner, Interstitial And Rewarded Ad Units");
    // A repeated Initialize replaces the ids and calls the SDK again, but adds no second listener,
    // which would run OnSdkInitialized twice for one event.
    if (!subscribedToSdk_) {
        subscribedToSdk_ = true;
        Sdk().Initialized.AddListener([] { Self().OnSdkInitialized(); });
    }
    Sdk().SetSdkKey(sdkKey);
    Sdk().Initialize();
}

// Meant to run once per SDK start: the set-ups add listeners without looking for earlier ones, so
// a second run would double every reload and log line.
void AppLovinAdHander::OnSdkInitialized() {
    Log::Debug("MAX SDK Initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitializeAppOpenAds();
}

// --- Interstitials ---

void AppLovinAdHander::InitializeInterstitialAds() {
    engine::FullScreenAdEvents& e = Sdk().Events(AdFormat::Interstitial);
    e.Loaded.AddListener([](const std::string&) { Log::Debug("Interstitial loaded"); });
    // The adapter requests no replacement here, so after a failed load the next request has to
    // come from a LoadInterstitial call.
    e.LoadFailed.AddListener([](const std::string&, const AdError&) {});
    e.DisplayFailed.AddListener([](const std::string&, const AdError& error) {
        Log::Debug(std::string("Interstitial failed to display with error code: ") +
                   AdErrorCodeName(error.code));
        // A failed display is followed by a load just like a dismissal, so either end of a show
        // requests the next interstitial.
        Self().LoadInterstitial();
    });
    e.Hidden.AddListener([](const std::string&) {
        Log::Debug("Interstitial dismissed");
        Self().LoadInterstitial();
    });
    LoadInterstitial();
}

void AppLovinAdHander::LoadInterstitial() {
    Sdk().Load(AdFormat::Interstitial, InterstitialAdUnitId);
}

bool AppLovinAdHander::IsInterstitialReady() const {
    return Sdk().IsReady(AdFormat::Interstitial, InterstitialAdUnitId);
}

void AppLovinAdHander::ShowInterstitial() {
    Log::Debug("Trying To Show Inter");
    // A refused show only writes a log line: it requests no load and returns nothing, so a caller
    // that depends on the outcome has to check IsInterstitialReady first.
    if (!IsInterstitialReady()) {
        Log::Debug("Inter Add Not Ready");
        return;
    }
    Log::Debug("Inter Add Ready");
    Sdk().Show(AdFormat::Interstitial, InterstitialAdUnitId);
}

// --- Rewarded ---

void AppLovinAdHander::InitializeRewardedAds() {
    // Raised before the LoadRewardedAd call at the end, which would otherwise only log that the
    // format is not initialised.
    isRewardedInitialized = true;
    engine::FullScreenAdEvents& e = Sdk().Events(AdFormat::Rewarded);
    e.Loaded.AddListener([](const std::string&) { Log::Debug("Rewarded ad loaded"); });
    e.LoadFailed.AddListener([](const std::string&, const AdError& error) {
        Log::Debug(std::string("Rewarded ad failed to load with error code: ") +
                   AdErrorCodeName(error.code));
    });
    e.DisplayFailed.AddListener([](const std::string&, const AdError& error) {
        Log::Debug(std::string("Rewarded ad failed to display with error code: ") +
                   AdErrorCodeName(error.code));
        Self().LoadRewardedAd();
    });
    e.Displayed.AddListener([](const std::string&) { Log::Debug("Rewarded ad displayed"); });
    e.Clicked.AddListener([](const std::string&) { Log::Debug("Rewarded ad clicked"); });
    e.Hidden.AddListener([](const std::string&) {
        Log::Debug("Rewarded ad dismissed");
        Self().LoadRewardedAd();
    });
    // Payment hangs on this event and not on Hidden, so an ad closed without a reward pays
    // nothing; its callback then stays stored until a later show replaces it.
    e.RewardReceived.AddListener([](const std::string&) {
        Log::Debug("Rewarded ad received reward");
        Self().PayReward();
    });
    LoadRewardedAd();
}

void AppLovinAdHander::PayReward() {
    if (!rewardAdCallBack) {
        return;
    }
    // Cleared before the call: a second reward event, or one the callback causes, pays nothing.
    OnSuccessfullRewardedAd reward = std::move(rewardAdCallBack);
    // A moved-from std::function is left in an unspecified state, so this explicit null is what
    // the check at the top relies on.
    rewardAdCallBack = nullptr;
    reward();
}

void AppLovinAdHander::LoadRewardedAd() {
    if (isRewardedInitialized) {
        Sdk().Load(AdFormat::Rewarded, RewardedAdUnitId);
    } else {
        Log::Debug(" Rewarded Not Initialized, Cannot Load ");
    }
}

bool AppLovinAdHander::IsRewardedAdReady() const {
    return Sdk().IsReady(AdFormat::Rewarded, RewardedAdUnitId);
}

void AppLovinAdHander::ShowRewardedAd(OnSuccessfullRewardedAd callback) {
    Log::Debug("Trying To Show Rewarded Add");
    if (!IsRewardedAdReady()) {
        Log::Debug("Rewarded Add Not Ready");
        return;
    }
    // Stored before Show, so that a reward event raised while Show is still running already finds
    // the callback.
    rewardAdCallBack = std::move(callback);
    Log::Debug("Rewarded Add Ready");
    Sdk().Show(AdFormat::Rewarded, RewardedAdUnitId);
}

// --- Rewarded interstitial ---

void AppLovinAdHander::InitializeRewardedInterstitialAds() {
    isRewardedInterInitialized = true;
    engine::FullScreenAdEvents& e = Sdk().Events(AdFormat::RewardedInterstitial);
    e.Loaded.AddListener([](const std::string&) { Log::Debug("Rewarded interstitial ad loaded"); });
    e.DisplayFailed.AddListener([](const std::string&, const AdError& error) {
        Log::Debug(std::string("Rewarded interstitial ad failed to display with error code: ") +
                   AdErrorCodeName(error.code));
        Self().LoadRewardedInterstitialAd();
    });
    e.Displayed.AddListener(
        [](const std::string&) { Log::Debug("Rewarded interstitial ad displayed"); });
    e.Clicked.AddListener(
        [](const std::string&) { Log::Debug("Rewarded interstitial ad clicked"); });
    e.Hidden.AddListener([](const std::string&) {
        Log::Debug("Rewarded interstitial ad dismissed");
        Self().LoadRewardedInterstitialAd();
    });
    e.RewardReceived.AddListener([](const std::string&) {
        Log::Debug("Rewarded interstitial ad received reward");
        Self().PayReward();
    });
    LoadRewardedInterstitialAd();
}

void AppLovinAdHander::LoadRewardedInterstitialAd() {
    if (isRewardedInterInitialized) {
        Sdk().Load(AdFormat::RewardedInterstitial, RewardedInterstitialAdUnitId);
    } else {
        Log::Debug(" RewardedInter Not Initialized, Cannot Load ");
    }
}

bool AppLovinAdHander::IsRewardedInterstitialAdReady() const {
    return Sdk().IsReady(AdFormat::RewardedInterstitial, RewardedInterstitialAdUnitId);
}

void AppLovinAdHander::ShowRewardedInterstitialAd(OnSuccessfullRewardedAd callback) {
    Log::Debug("Trying To Show Rewarded Inter");
    if (!IsRewardedInterstitialAdReady()) {
        Log::Debug("Rewarded Inter Add Not Ready");
        return;
    }
    // Uses the same slot as ShowRewardedAd, so the callback of the later show replaces that of the
    // earlier one, whichever format each belongs to.
    rewardAdCallBack = std::move(callback);
    Log::Debug("Rewarded Inter Add Ready");
    Sdk().Show(AdFormat::RewardedInterstitial, RewardedInterstitialAdUnitId);
}

// --- Banner ---

void AppLovinAdHander::InitializeBannerAds() {
    isBannerAdLoaded = false;
    isBannerInitialized = true;
    engine::BannerAdEvents& e = Sdk().BannerEvents;
    e.Loaded.AddListener([](const std::string&) {
        Log::Debug("Banner ad loaded");
        Self().isBannerAdLoaded = true;
        // Each load event asks for the banner, even after an earlier HideBanner; only an app-open
        // status of Shown holds it back.
        Self().ShowBanner();
    });
    e.LoadFailed.AddListener([](const std::string&, const AdError& error) {
        Log::Debug(std::string("Banner ad failed to load with error code: ") +
                   AdErrorCodeName(error.code));
        // Only the loaded flag falls: isBannerShown and a banner already on screen are left as
        // they are.
        Self().isBannerAdLoaded = false;
    });
    e.Clicked.AddListener([](const std::string&) { Log::Debug("Banner ad clicked"); });
    Sdk().CreateBanner(BannerAdUnitId, engine::BannerPosition::TopCenter);
    Sdk().SetBannerBackgroundColor(BannerAdUnitId, engine::Color(0, 0, 0, 1));
    LoadBanner();
}

void AppLovinAdHander::LoadBanner() {
    if (isBannerInitialized) {
        Sdk().LoadBanner(BannerAdUnitId);
    } else {
        Log::Debug(" Bannor Not Initialized, Cannot Load ");
    }
}

void AppLovinAdHander::ShowBanner() {
    Log::Debug("Trying To Show Banner");
    // ShowAppOpenAd sets Shown before the SDK has displayed anything, so a banner load that
    // arrives in between is refused as well. isBannerShown keeps its value on this path.
    if (appOpenStatus == AppOpenAdStatus::Shown) {
        return;  // the banner comes back when the app-open ad ends
    }
    isBannerShown = true;
    Sdk().ShowBanner(BannerAdUnitId);
}

void AppLovinAdHander::HideBanner() {
    isBannerShown = false;
    Log::Debug("Hide Banner");
    Sdk().HideBanner(BannerAdUnitId);
}

// --- App-open ---

void AppLovinAdHander::InitializeAppOpenAds() {
    Log::Debug("Initializing AppOpen");
    engine::FullScreenAdEvents& e = Sdk().Events(AdFormat::AppOpen);
    e.Hidden.AddListener([](const std::string&) {
        AppLovinAdHander& self = Self();
        Log::Debug("AppOpen Dismissed");
        // Has to change before the ShowBanner call below, which returns early while the status is
        // Shown.
        self.appOpenStatus = AppOpenAdStatus::Closed;
        // The next ad loads behind the scenes; the state stays Closed until it has loaded.
        Sdk().Load(AdFormat::AppOpen, self.AppOpenAdUnitId);
        self.ShowBanner();
    });
    e.Loaded.AddListener([](const std::string&) {
        Log::Debug("AppOpen Loaded");
        Self().appOpenStatus = AppOpenAdStatus::Loaded;
    });
    e.LoadFailed.AddListener([](const std::string&, const AdError&) {
        Log::Debug("AppOpen Load Failed");
        Self().appOpenStatus = AppOpenAdStatus::LoadedFailed;
        Self().ShowBanner();
    });
    e.DisplayFailed.AddListener([](const std::string&, const AdError&) {
        Log::Debug("AppOpen Display Failed");
        // Replaces the Shown that ShowAppOpenAd set in advance, so the ShowBanner call goes
        // through. No new ad is requested here; the next resume does that if none is ready.
        Self().appOpenStatus = AppOpenAdStatus::DisplayFailed;
        Self().ShowBanner();
    });
    e.Displayed.AddListener([](const std::string&) {
        Log::Debug("AppOpen Displayed");
        // Takes down a banner that is already up; the status check in ShowBanner keeps a new one
        // from appearing.
        Self().HideBanner();
    });
    e.Clicked.AddListener([](const std::string&) { Log::Debug("AppOpen Clicked"); });
    LoadAppOpenInterstitial();
}

void AppLovinAdHander::LoadAppOpenInterstitial() {
    Log::Debug("Loading AppOpen");
    // Overwrites any status, Shown included, after which ShowBanner no longer holds the banner
    // back. Call it only while no app-open ad is on screen.
    appOpenStatus = AppOpenAdStatus::Loading;
    Sdk().Load(AdFormat::AppOpen, AppOpenAdUnitId);
}

void AppLovinAdHander::ShowAppOpenAd() {
    Log::Debug("Trying To Show AppOpen");
    if (!Sdk().IsReady(AdFormat::AppOpen, AppOpenAdUnitId)) {
        Log::Debug("AppOpen Add Not Ready");
        return;
    }
    Log::Debug("AppOpen Add Ready");
    // Set before Show, so that an event raised during the call, such as a display failure, has the
    // last word on the status.
    appOpenStatus = AppOpenAdStatus::Shown;
    Sdk().Show(AdFormat::AppOpen, AppOpenAdUnitId);
}

void AppLovinAdHander::OnApplicationPause(bool paused) {
    Log::Debug(std::string("AppLovin Application Paused ") + adtext::Bool(paused));
    if (paused) {
        return;
    }
    Log::Debug("AppLovin Application Resumed, Checking AppOpen");
    // The SDK's readiness decides here, not appOpenStatus. With status Closed and an ad ready, the
    // ad is shown; with LoadedFailed and none ready, the status becomes Loading and a new request
    // goes out.
    if (Sdk().IsReady(AdFormat::AppOpen, AppOpenAdUnitId)) {
        ShowAppOpenAd();
    } else {
        LoadAppOpenInterstitial();
    }
}

void AppLovinAdHander::ShowApplovinDubuger() {
    Sdk().ShowMediationDebugger();
}

}  // namespace game
