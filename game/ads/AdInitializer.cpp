/*
 * Decides whether an ad appears at a game moment and which network gets the request. A moment is
 * mapped to an ad type by AdvertisementHandler, passes a time gate, then walks from network to
 * network until AppLovin shows an interstitial, the walk reaches a type without one, or the
 * failure limit is hit. Banners follow a separate fixed succession with their own counter. Almost
 * all state is static and outlives a scene, while the component current in intance supplies ids
 * and dialogue templates. Start-up must copy the ids before it loads the ads.
 */
#include "game/ads/AdInitializer.h"

#include <exception>

#include "engine/core/FrameOrder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/PreferenceStore.h"
#include "engine/platform/links/UrlOpener.h"
#include "engine/platform/net/NetworkReachability.h"
#include "game/ads/AdServices.h"
#include "game/ads/AdStartup.h"
#include "game/ads/AdStartupError.h"
#include "game/ads/AdText.h"
#include "game/ads/AdvertisementHandler.h"
#include "game/ads/BannerDisplayManager.h"
#include "game/ads/Constants.h"
#include "game/ads/FailoverWalk.h"
#include "game/appservices/AppLinks.h"
#include "game/appservices/NotificationsHandler.h"
#include "game/appservices/ZEKTSettings.h"
#include "game/appservices/iOSATTHandler.h"
#include "game/base/StoredKeys.h"

namespace game {
namespace {

using engine::Log;

AppLovinAdHander& AppLovin() {
    return AppLovinAdHander::Instance();
}

// Returns std::string so that the log lines can join the name to a literal with +.
std::string NameOf(AdvertisementType type) {
    return AdvertisementTypeName(type);
}
std::string NameOf(AdvertisementEventType type) {
    return AdvertisementEventTypeName(type);
}

void ReportRatingEvent(const std::string& name) {
    // Calling an empty std::function throws std::bad_function_call, which would abort the ad event
    // halfway, so an uninstalled hook is skipped.
    if (AdServices::ReportRatingEvent) {
        AdServices::ReportRatingEvent(name);
    }
}

// The daily rewards belong to the menus, which are not linked into every build (tests of
// this subsystem run without them): the dispatcher reaches their handler by type name.
constexpr const char* kDailyRewardsHandlerType = "DailyRewardsHandler";

}  // namespace

// Registration makes the component known to the engine's type registry, the same registry
// DailyRewardButtonClick searches by name.
CROPLINE_REGISTER_COMPONENT(AdInitializer)

void AdInitializer::Bind(engine::TypeBuilder<AdInitializer>& t) {
    // The three object fields are the templates PlaceCopy clones. Static button handlers are bound
    // through Forward, the NonStatic members directly.
    t.Field("IconAdGO", &AdInitializer::IconAdGO)
        .Field("NoInternetAvailableDialogue", &AdInitializer::NoInternetAvailableDialogue)
        .Field("NoAdAvailableDialogue", &AdInitializer::NoAdAvailableDialogue)
        .Method("ShowStartButtonPressAddNonStatic",
                &AdInitializer::ShowStartButtonPressAddNonStatic)
        .Method("ShowGamePlayStartAddNonStatic", &AdInitializer::ShowGamePlayStartAddNonStatic)
        .Method("ShowGamePausedAddNonStatic", &AdInitializer::ShowGamePausedAddNonStatic)
        .Method("ShowGameCompleteScreenAddNonStatic",
                &AdInitializer::ShowGameCompleteScreenAddNonStatic)
        .Method("ShowGameFaillScreenAddNonStatic", &AdInitializer::ShowGameFaillScreenAddNonStatic)
        .Method("ShowBackToMainMenuScreenAddNonStatic",
                &AdInitializer::ShowBackToMainMenuScreenAddNonStatic)
        .Method("ShowSelectionScreenEntredAdNonStatic",
                &AdInitializer::ShowSelectionScreenEntredAdNonStatic)
        .Method("ShowGameStartedAddNonStatic", &AdInitializer::ShowGameStartedAddNonStatic)
        .Method("HideBannerViewNonStatic", &AdInitializer::HideBannerViewNonStatic)
        .Method("MoreAppsButtonPress", &AdInitializer::Forward<&AdInitializer::MoreAppsButtonPress>)
        .Method("YoutubeButtonClick", &AdInitializer::Forward<&AdInitializer::YoutubeButtonClick>)
        .Method("FBButtonClick", &AdInitializer::Forward<&AdInitializer::FBButtonClick>)
        .Method("TwitterButtonClick", &AdInitializer::Forward<&AdInitializer::TwitterButtonClick>)
        .Method("GPlusButtonClick", &AdInitializer::Forward<&AdInitializer::GPlusButtonClick>)
        .Method("InstagramButtonClick",
                &AdInitializer::Forward<&AdInitializer::InstagramButtonClick>)
        .Method("PrivacyPolicyButtonPress",
                &AdInitializer::Forward<&AdInitializer::PrivacyPolicyButtonPress>)
        .Method("RateUsButtonPress", &AdInitializer::Forward<&AdInitializer::RateUsButtonPress>)
        // Before the scene's other components, which may raise ad events from their Start.
        .ExecutionOrder(engine::frame_order::kProcessServices);
}

// Puts the static state back to its starting values, since destroying a component does not clear
// it. A new static that carries state between scenes needs a line here. The AdServices hooks are
// not touched; they have their own Reset.
void AdInitializer::ResetProcessState() {
    intance = nullptr;
    initialized = false;
    SelectedBrand = nullptr;
    AD_SHOW_DELAY = 0.0f;
    // -1 marks that no ad request has passed the gate yet; ShowAdWithAdEvent compares against
    // exactly this value.
    LastTime = -1.0f;
    TotalFailuresToTest = 10;
    CurrentFailureIndex = 0;
    TotalBannerFailuresToTest = 10;
    CurrentBannerFailureIndex = 0;
    Icons.clear();
    DelayPerIconAd = 0.0f;
    DailyRewardCheck = false;
    ShouldShowPrivacyDialogue = false;
    PrivacyDialogueText.clear();
    PrivacyDialogueURL.clear();
    WillShowPrivacyDialogue = false;
    ShouldShowUpdateDialogue = false;
    UpdateDialogueText.clear();
    UpdateDialogueVersion = 0.0f;
    UpdateDialogueSkipCount = 0;
    WillShowUpdateDialogueOnMainMenu = false;
    ShouldShowInformationDialogue = false;
    InformationDialogueHeading.clear();
    InformationDialogueText.clear();
    InformationDialogueVersion = 0.0f;
    WillShowInformationDialogue = false;
    Constants::AppID.clear();
    Constants::InterstitialZoneID.clear();
}

// --- Hooks and start-up ---

void AdInitializer::Awake() {
    Log::Debug("****************** Advertisement Start ******************");
    // Set before start-up begins, because InitializeIdsStatic and LoadAdsStatic throw while
    // intance is empty. It is also set when start-up is already done, so that a later scene's
    // component becomes the source of the templates.
    intance = this;
    if (initialized) {
        return;
    }
    // A failed start-up is logged and the scene carries on. If the failure came before LoadAds,
    // initialized is still false and the next AdInitializer to awake tries again.
    try {
        AdStartup::Begin();
        Log::Debug(std::string("Ads Are Initialized ") + adtext::Bool(initialized));
    } catch (const std::exception& e) {
        Log::Error(std::string("The ads start-up stopped: ") + e.what());
        Log::Debug("Error Initializing Ads");
    }
}

void AdInitializer::AdFileDidLoaded() {
    AdvertisementHandler& reader = AdvertisementHandler::GetInstance();
    reader.GetBrandDetailOffline(reader.ApplicationBrandNameSTR);
}

// The order matters: LoadAds passes the unit ids to AppLovin, and InitializeIds is what fills
// them. An AdStartupError from either step leaves this function, and the second step is then not
// reached.
void AdInitializer::InitializeAndLoadAllAds() {
    Log::Debug("Will Initialize ads now");
    InitializeIdsStatic();
    Log::Debug("All Ad Ids Are Initialized");
    LoadAdsStatic();
    Log::Debug("All Ads Are Loaded");
}

// Static entry to a member step. It throws instead of returning quietly, so that the caller cannot
// go on to load ads with ids that were never copied.
void AdInitializer::InitializeIdsStatic() {
    AdInitializer* current = intance.Get();
    if (current == nullptr) {
        throw AdStartupError("no AdInitializer component is current");
    }
    current->InitializeIds();
}

void AdInitializer::LoadAdsStatic() {
    AdInitializer* current = intance.Get();
    if (current == nullptr) {
        throw AdStartupError("no AdInitializer component is current");
    }
    current->LoadAds();
}

// Copies the settings into the fields the rest of the class reads, taking the Android value where
// an id is named per platform; Flurry keeps both. Until this has run, AD_SHOW_DELAY keeps its
// earlier value, which is 0 after ResetProcessState.
void AdInitializer::InitializeIds() {
    const ZEKTSettings& s = ZEKTSettings::Instance();
    FLURRY_API_ANDROID = s.FLURRY_API_ANDROID;
    FLURRY_API_IOS = s.FLURRY_API_IOS;
    AD_SHOW_DELAY = s.AD_SHOW_DELAY;
    Log::Debug("Delay in Ads" + adtext::Number(AD_SHOW_DELAY));
    UNITY_ADS = s.UNITY_ADS_ANDROID;
    UNITY_PROJECT_ID = s.UNITY_PROJECT_ID_ANDROID;
    adUnitIdAppOpen = s.AD_UNIT_ID_APP_OPEN_ANDROID;
    adUnitIDBannerId = s.AD_UNIT_ID_BANNER_ANDROID;
    adUnitIdIntestetial = s.AD_UNIT_ID_INTERSTETIAL_ANDROID;
    adUnitIdNative = s.AD_UNIT_ID_NATIVE_ANDROID;
    adUnitIdRewarded = s.AD_UNIT_ID_REWARDED_ANDROID;
    adUnitIdRewardedIntestetial = s.AD_UNIT_ID_REWARDED_INTER_ANDROID;
    // The AdColony ids go to shared statics in Constants, which is why ResetProcessState clears
    // them there.
    Constants::AppID = s.ADCOLONY_APP_ID_ANDROID;
    Constants::InterstitialZoneID = s.ADCOLONY_APP_ZONE_ID_ANDROID;
    AppLovinBannerAdUnitID = s.APPLOVIN_BANNER_ADUNIT_ID_ANDROID;
    AppLovinInterstetialAdUnitID = s.APPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID;
    AppLovinRewardedAdUnitID = s.APPLOVIN_REWARDED_ADUNIT_ID_ANDROID;
    AppLovinAppOpenUnitID = s.APPLOVIN_APPOPEN_ADUNIT_ID_ANDROID;
    facebookBannerPlacementID = s.FACEBOOK_BANNER_PLACEMENT_ID_ANDROID;
    facebookInterPlacementID = s.FACEBOOK_INTER_PLACEMENT_ID_ANDROID;
    facebookRewardedPlacementID = s.FACEBOOK_REWARDED_PLACEMENT_ID_ANDROID;
}

void AdInitializer::LoadAds() {
    // Raised before the work below, so an exception further down does not make a later Awake
    // repeat the start-up.
    initialized = true;
    AdStartup::DecideDialogues();
    // Has to follow DecideDialogues, as it copies the update decision into the flag that the main
    // menu's dialogue watcher polls.
    WillShowUpdateDialogueOnMainMenu = ShouldShowUpdateDialogue;
    Log::Debug("AppLovin Init 1");
    // With no brand selected the app id is passed as an empty string; the unit ids come from
    // InitializeIds.
    AppLovin().Initialize(SelectedBrand ? SelectedBrand->AppLovinAppID : std::string(),
                          AppLovinBannerAdUnitID, AppLovinInterstetialAdUnitID,
                          AppLovinRewardedAdUnitID, AppLovinAppOpenUnitID);
    Log::Debug(std::string("Adinitializer Initialized ") + adtext::Bool(initialized));
}

void AdInitializer::Start() {
    // Ensures the scene has a banner manager. One that already exists is left untouched, including
    // its Display value; otherwise a new object named after the type is created and set to show
    // the banner.
    engine::World& world = engine::World::Current();
    if (world.FindObjectOfType<BannerDisplayManager>() != nullptr) {
        return;
    }
    engine::SceneObject* holder =
        world.ActiveScene().CreateObject(BannerDisplayManager::StaticType().name);
    holder->AddComponent<BannerDisplayManager>()->Display = BannerDisplay::Show;
}

void AdInitializer::OnApplicationPause(bool pauseStatus) {
    AppLovin().OnApplicationPause(pauseStatus);
}

// --- Game moments ---

void AdInitializer::ShowGameStartedAdd() {
    // Pattern of the game moments: the interstitial request comes first, then the icon ad for the
    // same event. The icon request is independent of the first, so it is made even when the time
    // gate or the failure limit stopped the interstitial.
    Log::Debug("Game start");
    ShowAdWithEventType(AdvertisementEventType::GameStart);
    ShowIconAdWithEventType(AdvertisementEventType::GameStart);
}

void AdInitializer::ShowStartButtonPressAdd() {
    ShowAdWithEventType(AdvertisementEventType::PlayButtonPress);
    // The rating prompt uses its own event names, here StartButtonPress for PlayButtonPress. They
    // are plain strings, so a change must be matched in the rating code.
    ReportRatingEvent("StartButtonPress");
    ShowIconAdWithEventType(AdvertisementEventType::PlayButtonPress);
}

void AdInitializer::ShowSelectionScreenEntredAd() {
    ShowAdWithEventType(AdvertisementEventType::SelectionScene);
    ShowIconAdWithEventType(AdvertisementEventType::SelectionScene);
}

void AdInitializer::ShowGamePlayStartAdd() {
    // The rating event and the level's log entry go out before the ad request. For a stored level
    // of 3 the entry reads "GamePlay Start 3".
    ReportRatingEvent("GameStart");
    LogFlurryEvent("GamePlay Start " + std::to_string(StoredKeys::Get(StoredKeys::CurrentLevel)));
    ShowAdWithEventType(AdvertisementEventType::GameplayStart);
    ShowIconAdWithEventType(AdvertisementEventType::GameplayStart);
}

void AdInitializer::ShowGamePausedAdd() {
    ShowAdWithEventType(AdvertisementEventType::GamePause);
    ShowIconAdWithEventType(AdvertisementEventType::GamePause);
}

void AdInitializer::ShowGameCompleteScreenAdd() {
    ReportRatingEvent("GameComplete");
    ShowAdWithEventType(AdvertisementEventType::GameComplete);
    ShowIconAdWithEventType(AdvertisementEventType::GameComplete);
}

void AdInitializer::ShowGameFaillScreenAdd() {
    ReportRatingEvent("GameFail");
    ShowAdWithEventType(AdvertisementEventType::GameFail);
    ShowIconAdWithEventType(AdvertisementEventType::GameFail);
}

void AdInitializer::ShowBackToMainMenuScreenAdd() {
    ShowAdWithEventType(AdvertisementEventType::GameplayHome);
    ShowIconAdWithEventType(AdvertisementEventType::GameplayHome);
}

void AdInitializer::ShowMainMenuExitDialogueAdd() {
    ShowAdWithEventType(AdvertisementEventType::MainMenuExitDialogue);
    ReportRatingEvent("MainMenuExit");
    ShowIconAdWithEventType(AdvertisementEventType::MainMenuExitDialogue);
}

void AdInitializer::ShowGameplayExitDialogueAdd() {
    ShowAdWithEventType(AdvertisementEventType::GameplayExitDialogue);
    ReportRatingEvent("GameplayExit");
    ShowIconAdWithEventType(AdvertisementEventType::GameplayExitDialogue);
}

void AdInitializer::StoreSceneEntred() {
    LogFlurryEvent("Store Scene");
}

// Entering play removes the banner; no interstitial is requested here, that is
// ShowGamePlayStartAdd's part.
void AdInitializer::StartGamePlay() {
    HideBannerView();
}

// --- Dispatch core ---

void AdInitializer::ShowAdWithEventType(AdvertisementEventType type) {
    Log::Debug("Trying To Show Ad" + NameOf(type));
    // Each game moment starts with a full allowance of failures. The direct network requests skip
    // this reset and go on from the count left behind.
    CurrentFailureIndex = 0;
    LogFlurryEvent(NameOf(type));
    const AdvertisementType typeToShow =
        AdvertisementHandler::GetInstance().GetAdTypeToShowAtAdEvent(type);
    ShowAdWithAdEvent(typeToShow);
}

// Time gate between interstitial requests. NONE skips it, so an event without an ad does not use
// up the delay. With AD_SHOW_DELAY 30 and LastTime 100, a request at 130 is refused because 30 <=
// 30, and one at 131 passes and becomes the new LastTime.
void AdInitializer::ShowAdWithAdEvent(AdvertisementType typeToShow) {
    Log::Debug("Trying To Show Ad" + NameOf(typeToShow));
    if (typeToShow != AdvertisementType::NONE) {
        Log::Debug("showing any add");
        // Real time: paused play (a tiny time scale) counts fully toward the delay.
        const float now = static_cast<float>(engine::Time::RealTimeSinceStartup());
        // Before the first accepted request the time since start-up counts as elapsed, so the
        // first ad also waits for the delay: with a delay of 30, nothing is shown during the first
        // 30 seconds.
        const float elapsed = LastTime == -1.0f ? now : now - LastTime;
        if (elapsed <= AD_SHOW_DELAY) {
            Log::Debug("Cannot Show Ad This Time. Please Wait " +
                       adtext::Number(AD_SHOW_DELAY - elapsed) + " (s)");
            return;
        }
        // Stamped before the walk, so a request that ends without an ad still starts a new delay.
        // Refused requests return above and do not extend the wait.
        LastTime = now;
        Log::Debug("Time Difference Between Last Ad Call is " + adtext::Number(elapsed) +
                   " AD_SHOW_DELAY " + adtext::Number(AD_SHOW_DELAY));
    }
    ShowAdWithAdEventUnconditionally(typeToShow);
}

// Walks the failure stack from typeToShow in a loop within this one call. It neither checks the
// time nor resets CurrentFailureIndex; callers that want either do so first.
void AdInitializer::ShowAdWithAdEventUnconditionally(AdvertisementType typeToShow) {
    // Networks passed over since the last AppLovin attempt. Successors follow the first
    // occurrence of each network, so a walk that meets AppLovin does so within one round of
    // the network kinds; a full round without it means the stack cannot reach AppLovin, and
    // the round counts as a failure so that the request still ends at the failure limit.
    int withoutAdapter = 0;
    AdvertisementType network = typeToShow;
    for (;;) {
        Log::Debug("Trying To Show Ad" + NameOf(network));
        if (network == AdvertisementType::NONE || network == AdvertisementType::IconAd) {
            return;  // no interstitial for this request
        }
        if (network == AdvertisementType::AppLovin) {
            Log::Debug("Trying To Show AppLovin Ads");
            // A ready interstitial ends the request here, and the failure count stays as it is
            // until the next game moment resets it.
            if (AppLovin().IsInterstitialReady()) {
                Log::Debug("Has Interstitial");
                AppLovin().ShowInterstitial();
                return;
            }
            // Asks for an ad now so that a later check can find one ready; the walk does not wait
            // for the load and moves on to the next network.
            AppLovin().LoadInterstitial();
            if (!IncrementAndTestFailure()) {
                Log::Debug("Reached Failure Limit, NO AD SHOWN");
                return;
            }
            withoutAdapter = 0;
        } else {
            AttemptNetwork(network);
            // Bounds a walk that never meets AppLovin or a stopping type. Starting from a count of
            // 0 with a limit of 10, it ends after 10 times kAdvertisementTypeCount attempts
            // instead of looping forever.
            if (++withoutAdapter >= kAdvertisementTypeCount) {
                withoutAdapter = 0;
                if (!IncrementAndTestFailure()) {
                    Log::Debug("Reached Failure Limit, NO AD SHOWN");
                    return;
                }
            }
        }
        // The successor depends only on the network that failed, not on the path taken, so the
        // walk may return to AppLovin and test it again.
        const AdvertisementType next = FindNextAdEventToShowOnAdEventFailure(network);
        Log::Debug("Next Ad To Show After Failure of " + NameOf(network) + " is " + NameOf(next));
        network = next;
    }
}

// Writes the log line for a network that has no adapter. It returns nothing and shows nothing, so
// callers treat each attempt as failed and continue with the successor.
void AdInitializer::AttemptNetwork(AdvertisementType network) {
    switch (network) {
        case AdvertisementType::UnityAd:
            Log::Debug("Trying To Show UnityAd");
            break;
        case AdvertisementType::AdColony:
            Log::Debug("Trying To Show AdColoney Ads");
            break;
        case AdvertisementType::Vungle:
            Log::Debug("Trying To Show Vungle Ads");
            break;
        case AdvertisementType::FacebookAd:
            Log::Debug("Trying To Show Facebook Ads");
            break;
        default:
            break;  // Admob and Chartboost pass the request on without a line of their own
    }
}

// Enters the walk one step after ae, for callers that have already dealt with ae themselves.
void AdInitializer::ShowAdOnAdFailure(AdvertisementType ae) {
    const AdvertisementType next = FindNextAdEventToShowOnAdEventFailure(ae);
    Log::Debug("Next Ad To Show After Failure of " + NameOf(ae) + " is " + NameOf(next));
    ShowAdWithAdEventUnconditionally(next);
}

AdvertisementType AdInitializer::FindNextAdEventToShowOnAdEventFailure(AdvertisementType failed) {
    return FailoverWalk::Next(AdvertisementHandler::GetInstance().FailureStack, failed);
}

// Returns true while the walk may go on. With a limit of 10 the first nine failures return true
// and the tenth returns false. The count is not capped: a direct request made after that counts 11
// and stops at its first failure.
bool AdInitializer::IncrementAndTestFailure() {
    CurrentFailureIndex += 1;
    Log::Debug("Ads Failed Till Now " + std::to_string(CurrentFailureIndex));
    return CurrentFailureIndex < TotalFailuresToTest;
}

// Direct requests for one network. Those without an adapter start the walk at their successor,
// while AppLovin starts at itself because it can show an ad. AttemptNetwork is left out for Admob
// and Chartboost, for which it would do nothing.
void AdInitializer::ShowGoogleMobileAdsIntestetial() {
    ShowAdOnAdFailure(AdvertisementType::Admob);
}
void AdInitializer::ShowChartboost() {
    ShowAdOnAdFailure(AdvertisementType::Chartboost);
}
void AdInitializer::ShowUnityAds() {
    AttemptNetwork(AdvertisementType::UnityAd);
    ShowAdOnAdFailure(AdvertisementType::UnityAd);
}
void AdInitializer::ShowAppLovinInterstetial() {
    ShowAdWithAdEventUnconditionally(AdvertisementType::AppLovin);
}
void AdInitializer::ShowAdColonyInterstetial() {
    AttemptNetwork(AdvertisementType::AdColony);
    ShowAdOnAdFailure(AdvertisementType::AdColony);
}
void AdInitializer::ShowVungleAd() {
    AttemptNetwork(AdvertisementType::Vungle);
    ShowAdOnAdFailure(AdvertisementType::Vungle);
}
void AdInitializer::ShowFacebookInter() {
    AttemptNetwork(AdvertisementType::FacebookAd);
    ShowAdOnAdFailure(AdvertisementType::FacebookAd);
}

// --- Banner ---

void AdInitializer::ShowBannerView() {
    Log::Debug("Show Banner View");
    CurrentBannerFailureIndex = 0;
    ShowBannerAdWithAdEventUnconditionally(AdvertisementType::UnityAd);
}

void AdInitializer::HideBannerView() {
    // Hiding is a side step of other actions such as StartGamePlay, so a failure in the adapter is
    // logged and must not stop the caller.
    try {
        AppLovin().HideBanner();
    } catch (const std::exception&) {
        Log::Debug("Exception Hiding Banner");
    }
}

void AdInitializer::ShowBannerAdWithAdEventUnconditionally(AdvertisementType ae) {
    // The succession table ends every walk at a network that does nothing (AdColony at the
    // latest), and AppLovin failures are bounded by the banner failure limit.
    AdvertisementType network = ae;
    for (;;) {
        switch (network) {
            case AdvertisementType::Admob:
                Log::Debug("ShowGoogleMobileAdsBannerView");
                break;
            case AdvertisementType::UnityAd:
            case AdvertisementType::Vungle:
            case AdvertisementType::FacebookAd:
                break;
            case AdvertisementType::AppLovin:
                // A loaded banner settles the request whether or not it is already visible; the
                // inner check avoids showing it a second time.
                if (AppLovin().isBannerAdLoaded) {
                    if (!AppLovin().IsBannerShown()) {
                        AppLovin().ShowBanner();
                    }
                    return;
                }
                // Without a loaded banner the adapter is told to hide before the miss is counted,
                // so the request does not leave an earlier banner up.
                AppLovin().HideBanner();
                if (!IncrementAndTestBannerFailure()) {
                    Log::Debug("Reached Failure Limit, NO AD SHOWN");
                    return;
                }
                break;
            // AdColony, Chartboost, NONE and IconAd stop here. This is what ends the chain, since
            // the successor table alone would lead from AdColony back round to AppLovin.
            default:
                return;  // no banner for this network; the request ends
        }
        network = FindNextBannerAdEventToShowOnAdEventFailure(network);
    }
}

// Starts one step after ae: for Chartboost that is Vungle, then UnityAd and AppLovin, although a
// banner request for Chartboost itself would end at once.
void AdInitializer::ShowBannerAdOnAdFailure(AdvertisementType ae) {
    ShowBannerAdWithAdEventUnconditionally(FindNextBannerAdEventToShowOnAdEventFailure(ae));
}

AdvertisementType AdInitializer::FindNextBannerAdEventToShowOnAdEventFailure(
    AdvertisementType failed) {
    // Fixed succession, independent of the interstitial failure stack. Followed on its own it is a
    // ring: UnityAd, AppLovin, FacebookAd, Admob, AdColony, Chartboost, Vungle and back to
    // UnityAd. A change must keep a stopping network on every path in the banner walk.
    switch (failed) {
        case AdvertisementType::Admob:
            return AdvertisementType::AdColony;
        case AdvertisementType::Chartboost:
            return AdvertisementType::Vungle;
        case AdvertisementType::UnityAd:
            return AdvertisementType::AppLovin;
        case AdvertisementType::AppLovin:
            return AdvertisementType::FacebookAd;
        case AdvertisementType::AdColony:
            return AdvertisementType::Chartboost;
        case AdvertisementType::Vungle:
            return AdvertisementType::UnityAd;
        case AdvertisementType::FacebookAd:
            return AdvertisementType::Admob;
        default:
            return AdvertisementType::NONE;  // NONE, IconAd and any other value
    }
}

// Same rule as IncrementAndTestFailure on a separate counter, so banner misses do not use up the
// interstitial allowance. ShowBannerView is where it returns to 0.
bool AdInitializer::IncrementAndTestBannerFailure() {
    CurrentBannerFailureIndex += 1;
    Log::Debug("Banner Ads Failed Till Now " + std::to_string(CurrentBannerFailureIndex));
    return CurrentBannerFailureIndex < TotalBannerFailuresToTest;
}

// The single-network banner requests do not reset the banner count, and they can move on to
// AppLovin by succession, as Vungle does by way of UnityAd.
void AdInitializer::ShowGoogleMobileAdsBannerView() {
    ShowBannerAdWithAdEventUnconditionally(AdvertisementType::Admob);
}
void AdInitializer::ShowUnityAdsBannerView() {
    ShowBannerAdWithAdEventUnconditionally(AdvertisementType::UnityAd);
}
void AdInitializer::ShowAppLovinBannerView() {
    ShowBannerAdWithAdEventUnconditionally(AdvertisementType::AppLovin);
}
void AdInitializer::ShowVungleAdsBannerView() {
    ShowBannerAdWithAdEventUnconditionally(AdvertisementType::Vungle);
}
void AdInitializer::ShowFacebookAdsBannerView() {
    ShowBannerAdWithAdEventUnconditionally(AdvertisementType::FacebookAd);
}

// --- Rewarded video ---

bool AdInitializer::CanShowAppLovinAdIncentivized() {
    return AppLovin().IsRewardedAdReady();
}

void AdInitializer::LoadAppLovinAdIncentivized() {
    AppLovin().LoadRewardedAd();
}

// Does nothing beyond logging when no video is ready, and does not ask for a load;
// LoadAppLovinAdIncentivized is the separate call for that. The coins are added by
// AdRewardGetCoins, which the adapter receives as its callback.
void AdInitializer::ShowAppLovinAdIncentivizedGetCoins() {
    Log::Debug("Trying To Show AppLovin Rewarded Ads ");
    if (AppLovin().IsRewardedAdReady()) {
        Log::Debug("Showing AppLovin Rewarded Ads ");
        AppLovin().ShowRewardedAd(&AdInitializer::AdRewardGetCoins);
    }
}

// The callback is moved into the adapter. If no video is ready it is dropped without being called,
// so a caller that needs an answer should test CanShowAppLovinAdIncentivized first.
void AdInitializer::ShowAppLovinAdIncentivized(OnSuccessfullRewardedAd callback) {
    Log::Debug("Trying To Show AppLovin Rewarded Ads ");
    if (AppLovin().IsRewardedAdReady()) {
        Log::Debug("Showing AppLovin Rewarded Ads ");
        AppLovin().ShowRewardedAd(std::move(callback));
    }
}

// Adds 1000 to the stored total, so 250 becomes 1250. The commit comes after the Set so that it
// includes the new total. Each call pays again; nothing here detects a repeated reward.
void AdInitializer::AdRewardGetCoins() {
    StoredKeys::Set(StoredKeys::TotalCoins, StoredKeys::Get(StoredKeys::TotalCoins) + 1000);
    engine::PreferenceStore::CommitProgress();
}

// The rewarded requests for networks other than AppLovin end at a log line: no callback runs and
// no coins are added.
void AdInitializer::ShowGoogleMobileAdIncentivizedGetCoins() {
    Log::Debug("Trying To Show Google Mobile Rewarded Ads ");
}
void AdInitializer::ShowUnityAdIncentivizedGetCoins() {
    Log::Debug("Trying To Show UnityAd Rewarded ");
}
void AdInitializer::ShowVungleAdIncentivizedGetCoins() {
    Log::Debug("Trying To Show Vungle Rewarded Ads ");
}
void AdInitializer::ShowFacebookAdsGetCoins() {
    Log::Debug("Trying To Show UnityAd Rewarded ");
}

// --- Icons, dialogues, analytics ---

void AdInitializer::PlaceCopy(engine::ObjectHandle AdInitializer::*templateField,
                              const char* what) {
    // The pointer to member lets one function serve all the templates. It reads them from the
    // current component because the callers are static; a missing component and an unset template
    // both end in the same warning.
    AdInitializer* current = intance.Get();
    engine::SceneObject* original = current ? (current->*templateField).Get() : nullptr;
    if (original == nullptr) {
        Log::Warning(std::string("The current AdInitializer has no ") + what +
                     " template to place");
        return;
    }
    // The copy is not remembered, so each call places another one; closing or limiting copies is
    // left to the placed object or the caller.
    engine::World::Current().Instantiate(*original);
}

// Icon ads have their own test per event and pass neither the time gate nor the failure count.
void AdInitializer::ShowIconAdWithEventType(AdvertisementEventType type) {
    if (AdvertisementHandler::GetInstance().TestExistanceIconAdAtAdEvent(type)) {
        ShowIconAd();
    }
}

void AdInitializer::ShowIconAd() {
    PlaceCopy(&AdInitializer::IconAdGO, "IconAdGO");
    Log::Debug("Showing Icon Ads");
}

// Returns the reachability in either case; the flag only decides whether a failed check also
// places the dialogue. It asks the engine directly and does not use the AdServices hook.
bool AdInitializer::TestInternetReachability(bool showDialogueOnNotReachable) {
    const bool reachable = engine::NetworkReachability::IsReachable();
    if (!reachable && showDialogueOnNotReachable) {
        PlaceCopy(&AdInitializer::NoInternetAvailableDialogue, "NoInternetAvailableDialogue");
    }
    return reachable;
}

void AdInitializer::ShowWatchVideoAdNotAvailableDialogue() {
    PlaceCopy(&AdInitializer::NoAdAvailableDialogue, "NoAdAvailableDialogue");
}

// Analytics events end in the debug log; nothing is sent from here.
void AdInitializer::LogFlurryEvent(const std::string& e) {
    Log::Debug("Trying to Log Flurry Event " + e);
}

void AdInitializer::DailyRewardButtonClick() {
    // Two lookups can come back empty: the type when the menus are not linked in, and the
    // component when the scene has no handler. Both lead to the warning below.
    const engine::TypeInfo* handlerType = engine::TypeRegistry::Find(kDailyRewardsHandlerType);
    engine::Component* handler =
        handlerType ? engine::World::Current().FindComponentOfType(*handlerType) : nullptr;
    if (handler == nullptr) {
        Log::Warning("No daily rewards handler in the scene");
        return;
    }
    // The method is called by name because its class is not known at compile time; renaming it in
    // the handler would not be caught by the compiler.
    handler->CallMethod("ShowDailyRewardScreen");
}

void AdInitializer::AppTrackingTransparencyCheckiOS() {
    // Called for the effect of Instance() alone; the result is ignored, as in the notifications
    // function below.
    iOSATTHandler::Instance();
}

void AdInitializer::InitializeNotificationsHandler() {
    NotificationsHandler::Instance();
}

// --- App links ---

const ApplicationBrand& AdInitializer::Brand() {
    // Before start-up has selected a brand, or after ResetProcessState, the links fall back to the
    // brand in the settings, so the buttons do not depend on the ads having started.
    return SelectedBrand ? *SelectedBrand : ZEKTSettings::getBrand();
}

void AdInitializer::MoreAppsButtonPress() {
    AppLinks::Open(Brand().MoreAppURL_Android);
}

void AdInitializer::YoutubeButtonClick() {
    const std::string address = Brand().Youtube_URL;
    Log::Debug("Opening Youtube " + address);
    AppLinks::Open(address);
}

void AdInitializer::FBButtonClick() {
    AppLinks::Open(Brand().FB_URL);
}

void AdInitializer::TwitterButtonClick() {
    AppLinks::Open(Brand().Twitter_URL);
}

void AdInitializer::GPlusButtonClick() {
    AppLinks::Open(Brand().GPlus_URL);
}

void AdInitializer::InstagramButtonClick() {
    const std::string address = Brand().Instagram_URL;
    Log::Debug("Opening Instagram " + address);
    AppLinks::Open(address);
}

void AdInitializer::PrivacyPolicyButtonPress() {
    // Unlike the other links, this address belongs to the privacy dialogue state and not to the
    // brand, and it is empty until that state is filled.
    const std::string address = PrivacyDialogueURL;
    Log::Debug("Opening URL " + address);
    AppLinks::Open(address);
}

void AdInitializer::RateUsButtonPress() {
    AppLinks::Open(RateUsAddress());
}

// Builds the store address from the settings' base address and Android package name, kept apart
// from the button so it can be obtained without opening it.
std::string AdInitializer::RateUsAddress() {
    return AppLinks::StoreDetailsAddress(ZEKTSettings::getSTORE_DETAILS_URL(),
                                         ZEKTSettings::getANDROID_PACKAGE());
}

// --- Identity ---

const std::string& AdInitializer::GetbundleIdentifier() {
    // The identity getters return references to the settings' own strings, with the Android
    // package name serving as the bundle identifier.
    return ZEKTSettings::getANDROID_PACKAGE();
}
const std::string& AdInitializer::GetbundleVersion() {
    return ZEKTSettings::getBUNDLE_VERSION();
}
const std::string& AdInitializer::GetproductName() {
    return ZEKTSettings::getNAME();
}

}  // namespace game
