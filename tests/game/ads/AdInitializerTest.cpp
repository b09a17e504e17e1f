/*
 * Runs the ads start-up against test settings and a simulated SDK, then checks what it logs,
 * stores and shows. Adding an AdInitializer runs the start-up at once, so settings, stored keys
 * and SDK behaviour must be in place before that; time then has to run for the SDK to come up and
 * load. Later requests go through static methods and share static state such as LastTime and the
 * failure index. Tests that loop over cases call TearDown and SetUp themselves to clear that
 * state. The last part covers the app's links, from brand entry to opened address.
 */
#include "game/ads/AdInitializer.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/core/SceneObject.h"
#include "engine/platform/links/UrlOpener.h"
#include "engine/scene/Resources.h"
#include "game/ads/AdsTestEnvironment.h"
#include "game/base/StoredKeys.h"

namespace game {
namespace {

using namespace adstest;
using T = AdvertisementType;
using engine::AdFormat;

// Gives an ID for the banner alone. The others are left out on purpose, so the first test can show
// that a missing ID keeps the value from the settings asset.
const std::string kIds =
    "<AdvertisementIDs><AdvertisementID Name=\"AppLovin\">"
    "<AdvertisementIDName "
    "Name=\"AppLovinBannerAdUnitID\"><Value>1a1a1a1a1a1a1a1a</Value></AdvertisementIDName>"
    "</AdvertisementID></AdvertisementIDs>";

class AdInitializerTest : public AdsTest {
protected:
    // Refers to the one shared SDK object, so behaviour set through it also applies to the ads
    // code under test.
    engine::AdMediationSdk& sdk = engine::AdMediationSdk::Instance();

    // The start-up has already run when this returns; tests check its log lines without letting
    // any time pass.
    AdInitializer* CreateInitializer(const std::string& name = "Ads") {
        return world.ActiveScene().CreateObject(name)->AddComponent<AdInitializer>();
    }
    // Runs the start-up with this packaged schedule and lets the SDK come up and load.
    AdInitializer* StartUp(const std::string& schedule, double settle = 1.5) {
        // The start-up reads this when the component is added, so setting it afterwards would come
        // too late.
        ZEKTSettings::Instance().AdsFile = Text("TestSchedule", schedule);
        AdInitializer* ads = CreateInitializer();
        // Tests of the time gate pass 0.0 and count their own seconds from launch. Others pass
        // 61.0, which takes them past the default 60 second delay with the ads loaded.
        Run(settle);
        return ads;
    }
    // Applies to loads begun from now on. Call it before StartUp to affect the first load, or
    // after an ad is loaded to affect only the reload. A load takes one second, so a test must run
    // at least that long to see its result.
    void SetBehaviour(const std::string& unit, bool fill) {
        engine::AdUnitBehaviour b;
        b.fill = fill;
        b.loadSeconds = 1.0f;
        sdk.SetUnitBehaviour(unit, b);
    }
    // The networks a request attempted, in order ("Trying To Show Ad" + network): the one
    // drawn (at the time gate), then every one the walk asks.
    static std::vector<std::string> Attempts(std::uint64_t after) {
        // Exact texts are collected first because event lines begin the same way: "Trying To Show
        // AdGameComplete" is logged for a moment in the game, not for a network, and must not be
        // taken for an attempt.
        std::set<std::string> names;
        for (int i = 0; i < kAdvertisementTypeCount; ++i) {
            names.insert(std::string("Trying To Show Ad") +
                         AdvertisementTypeName(static_cast<T>(i)));
        }
        std::vector<std::string> out;
        for (const engine::LogLine& line : engine::Log::Captured()) {
            if (line.sequence > after && names.count(line.text)) {
                // The prefix "Trying To Show Ad" is 17 characters long, so "Trying To Show
                // AdVungle" gives "Vungle" and "Trying To Show AdAdColony" gives "AdColony".
                out.push_back(line.text.substr(17));
            }
        }
        return out;
    }
    // Without a sequence number it counts over the whole captured log; with one, only lines logged
    // later count.
    static int Count(const std::string& text, std::uint64_t after = 0) {
        int n = 0;
        for (const engine::LogLine& line : engine::Log::Captured()) {
            n += line.sequence > after && line.text == text;
        }
        return n;
    }
};

TEST_F(AdInitializerTest, FirstComponentRunsTheStartUpOnceAndStartsTheSdkWithTheBrandKey) {
    const std::string schedule = Schedule("<AdShowDelay Value=\"45\"/>" + kIds +
                                          Event("GameComplete", 0, {{"AppLovin", 100}}));
    AdInitializer* first = StartUp(schedule);
    const std::vector<std::string> expected = {
        "****************** Advertisement Start ******************",
        "Initializing Frame Rate",
        "Creating Ads Handler Instance",
        "Advertisement Handler Constructor",
        "Loading Of All Files Done",
        "Tryng Onlien File Read",
        "Requesting For Online File",
        "Found Brand",
        "Will Initialize ads now",
        "Delay in Ads45",
        "All Ad Ids Are Initialized",
        "Privacy Policy Will Not Show",
        "Dont Show",
        "AppLovin Init 1",
        "Adinitializer Initialized True",
        "All Ads Are Loaded",
        "Ads Are Initialized True",
        "MAX SDK Initialized",
        "Initializing AppOpen",
    };
    // Starts below the first valid index, so the first line may be at 0. Each line must come after
    // the one before it, while other lines may stand in between. A missing line has a negative
    // index and fails here by name.
    long last = -1;
    for (const std::string& line : expected) {
        const long at = IndexOf(line);
        EXPECT_GT(at, last) << line;
        last = at;
    }
    EXPECT_TRUE(AdInitializer::initialized);
    EXPECT_EQ(AdInitializer::intance.Get(), first);
    EXPECT_FLOAT_EQ(AdInitializer::AD_SHOW_DELAY, 45.0f);
    // Compares addresses: the selected brand is the one inside the settings, not a copy, so later
    // changes to the settings' brand show through it.
    EXPECT_EQ(AdInitializer::SelectedBrand, &ZEKTSettings::Instance().Brand);
    EXPECT_EQ(AdInitializer::SelectedBrand->AppLovinAppID, "brand-sdk-key-0001");
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(AppLovinAdHander::Instance().BannerAdUnitId,
              "1a1a1a1a1a1a1a1a");                                             // from the schedule
    EXPECT_EQ(AppLovinAdHander::Instance().InterstitialAdUnitId, kInterUnit);  // from the asset
    EXPECT_TRUE(AppLovinAdHander::Instance().IsInterstitialReady());
    // The schedule is stored unchanged, character for character.
    EXPECT_EQ(ReadFile(StoredSchedulePath()), schedule);

    // A second component, as a later scene brings, becomes the current one and logs its greeting
    // again, but the files are not loaded a second time.
    const std::uint64_t before = engine::Log::LastSequence();
    AdInitializer* second = CreateInitializer("Ads 2");
    EXPECT_EQ(AdInitializer::intance.Get(), second);
    EXPECT_EQ(Count("****************** Advertisement Start ******************", before), 1);
    EXPECT_EQ(Count("Tryng Onlien File Read", before), 0);
}

TEST_F(AdInitializerTest, PackagedContentStartsTheAdsAndLoadsEveryFormat) {
    // Drops the test content and all that was cached from it. The settings are reset after the
    // cache is cleared, so that they are read anew from the packaged files instead of coming from
    // the cache.
    engine::ContentPaths::SetOverride({});
    engine::Resources::ClearCache();
    ZEKTSettings::ResetInstance();
    sdk.Reset();  // the packaged behaviour file, too
    CreateInitializer();
    // Long enough for the packaged load times; the shorter settle time of the other tests is meant
    // for the test behaviour.
    Run(4.0);
    EXPECT_TRUE(Logged("Ads Are Initialized True"));
    EXPECT_TRUE(Logged("Found Brand"));
    EXPECT_TRUE(sdk.IsInitialized());
    AppLovinAdHander& ads = AppLovinAdHander::Instance();
    EXPECT_TRUE(ads.IsInterstitialReady());
    EXPECT_TRUE(ads.IsRewardedAdReady());
    EXPECT_TRUE(ads.isBannerAdLoaded);
    EXPECT_EQ(ads.appOpenStatus, AppOpenAdStatus::Loaded);
    // Keeps packaged resources from being found in the cache by the tests that follow.
    engine::Resources::ClearCache();
}

TEST_F(AdInitializerTest, StartUpErrorsAreCaughtInOnePlaceAndTheNextSceneTriesAgain) {
    struct Case {
        const char* name;
        // Damages one thing in a working copy of the settings, so that each failure has a single
        // cause.
        std::function<void(ZEKTSettings&)> breakIt;
    };
    const Case cases[] = {
        {"no schedule asset", [](ZEKTSettings& s) { s.AdsFile = {}; }},
        {"malformed schedule",
         [](ZEKTSettings& s) { s.AdsFile = Text("S", "<TavoNumbers_SERVER><Advertisement>"); }},
        {"event without networks",
         [](ZEKTSettings& s) {
             s.AdsFile = Text("S", Schedule("<Advertisement Name=\"GameFail\"/>"));
         }},
        {"no brands asset",
         [](ZEKTSettings& s) { s.BrandsFile = engine::AssetRef<engine::TextAsset>("Nowhere"); }},
        {"malformed brands", [](ZEKTSettings& s) { s.BrandsFile = Text("B", "<Brands><Brand>"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a launch of its own, since initialized and the SDK state outlive the
        // component. gtest's own TearDown then matches the SetUp of the last case.
        TearDown();
        SetUp();
        ZEKTSettings good = MakeSettings(Schedule(Event("GameFail", 0, {{"AppLovin", 100}})));
        ZEKTSettings broken = good;
        c.breakIt(broken);
        ZEKTSettings::SetInstance(broken);
        CreateInitializer();
        EXPECT_TRUE(Logged("Error Initializing Ads"));
        EXPECT_FALSE(Logged("Ads Are Initialized True"));
        EXPECT_NE(engine::Log::Find("The ads start-up stopped: ", true), nullptr);
        // The flag stays false when loading fails, and that is what lets the next scene's
        // component try again.
        EXPECT_FALSE(AdInitializer::initialized);
        // No key reaches the SDK before loading has succeeded, so a broken file cannot leave it
        // half started.
        EXPECT_FALSE(sdk.HasSdkKey());

        // Repairs both files in the live settings, whichever of them the case broke. The second
        // component then runs the full start-up in the same launch.
        ZEKTSettings::Instance().AdsFile = good.AdsFile;
        ZEKTSettings::Instance().BrandsFile = good.BrandsFile;
        CreateInitializer("Next scene's ads");
        EXPECT_TRUE(Logged("Ads Are Initialized True"));
        EXPECT_TRUE(AdInitializer::initialized);
    }
}

TEST_F(AdInitializerTest, AnErrorAfterTheLoadingStepIsNotRetried) {
    // A skip count of 0 makes the update check compare versions on this very launch; with a higher
    // count the unreadable version below might not be looked at.
    ZEKTSettings s =
        MakeSettings(Schedule("<UpdateVersionDialogue><SkipCount>0</SkipCount><Text>New!</Text>"
                              "<LiveVersion Value=\"2\"/></UpdateVersionDialogue>"));
    // Not a number, so the comparison with the live version 2 fails after the files have been
    // loaded.
    s.BUNDLE_VERSION = "one point oh";
    ZEKTSettings::SetInstance(s);
    CreateInitializer();
    EXPECT_TRUE(Logged("Error Initializing Ads"));
    // Unlike a loading error, this one leaves the flag set, so the next component does not read
    // the files again.
    EXPECT_TRUE(AdInitializer::initialized);
    const std::uint64_t before = engine::Log::LastSequence();
    CreateInitializer("Next");
    EXPECT_EQ(Count("Tryng Onlien File Read", before), 0);
}

TEST_F(AdInitializerTest, RealTimeGateBetweenAdsCountsPausedTimeFully) {
    // No settle time, so the seconds below count from launch.
    StartUp(Schedule(Event("GameComplete", 0, {{"AppLovin", 100}})), 0.0);
    ASSERT_FLOAT_EQ(AdInitializer::AD_SHOW_DELAY, 60.0f);
    // Scaled time all but stands still here: a gate that used it would see 30 real seconds as
    // 0.00003 and still refuse after 61.
    engine::Time::SetTimeScale(1e-6f);  // a level-complete panel freezes play, not the gate
    Run(30.0);
    AdInitializer::ShowGameCompleteScreenAdd();
    // Of the 60 second delay 30 have passed, which leaves 30 to wait.
    EXPECT_TRUE(Logged("Cannot Show Ad This Time. Please Wait 30 (s)"));
    // The mark is still at its starting value of -1, since a refused request does not move it.
    EXPECT_FLOAT_EQ(AdInitializer::LastTime, -1.0f);
    Run(31.0);
    AdInitializer::ShowGameCompleteScreenAdd();
    EXPECT_TRUE(Logged("Time Difference Between Last Ad Call is 61 AD_SHOW_DELAY 60"));
    // 30 and 31 seconds make 61, which is over 60, so the request passes and the mark moves to the
    // present time.
    EXPECT_FLOAT_EQ(AdInitializer::LastTime, 61.0f);
    // With no ad shown the comparison falls back to Banner, so the test fails cleanly instead of
    // following a null pointer.
    EXPECT_EQ(sdk.ShownAd() ? sdk.ShownAd()->format : AdFormat::Banner, AdFormat::Interstitial);
    Run(59.0);
    AdInitializer::ShowGameCompleteScreenAdd();
    // Counted from the mark at 61 and not from launch: 59 of 60 seconds have passed, so one is
    // left.
    EXPECT_TRUE(Logged("Cannot Show Ad This Time. Please Wait 1 (s)"));
    EXPECT_FLOAT_EQ(AdInitializer::LastTime, 61.0f);
    // The time scale is global and would slow down later tests in the same process.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(AdInitializerTest, ASkippedRequestNeitherWaitsNorMovesTheMark) {
    // The 1 makes the event skip one request before it draws a network: the first request below
    // gives NONE, the second AppLovin.
    StartUp(Schedule(Event("GameFail", 1, {{"AppLovin", 100}})), 0.0);
    Run(10.0);
    const std::uint64_t before = engine::Log::LastSequence();
    AdInitializer::ShowGameFaillScreenAdd();  // skipped: NONE
    // Ten seconds after launch the gate would refuse a real network; a skipped request passes
    // without a wait message and without an ad.
    EXPECT_EQ(Count("showing any add", before), 0);
    EXPECT_EQ(Count("Trying To Show AdNONE", before), 2);  // the gate and the attempt
    EXPECT_FLOAT_EQ(AdInitializer::LastTime, -1.0f);
    Run(51.0);
    AdInitializer::ShowGameFaillScreenAdd();  // drawn, 61 s after start: through the gate
    // 10 and 51 seconds make 61. Had the skipped request moved the mark to 10, only 51 seconds
    // would have passed and this one would be refused.
    EXPECT_FLOAT_EQ(AdInitializer::LastTime, 61.0f);
}

TEST_F(AdInitializerTest, FailoverFromVungleReachesAReadyAppLovinInterstitial) {
    // 61 seconds take the request past the gate and also give the interstitial time to load, which
    // the assertion below makes sure of.
    StartUp(Schedule(Event("GameComplete", 0, {{"Vungle", 100}})), 61.0);
    ASSERT_TRUE(AppLovinAdHander::Instance().IsInterstitialReady());
    const std::uint64_t before = engine::Log::LastSequence();
    AdInitializer::ShowGameCompleteScreenAdd();
    // Vungle appears twice, once at the gate and once as the first network tried. The walk then
    // moves on until it meets one with an ad ready.
    EXPECT_EQ(Attempts(before),
              (std::vector<std::string>{"Vungle", "Vungle", "UnityAd", "AppLovin"}));
    EXPECT_TRUE(Logged("Next Ad To Show After Failure of Vungle is UnityAd"));
    EXPECT_TRUE(Logged("Next Ad To Show After Failure of UnityAd is AppLovin"));
    EXPECT_TRUE(Logged("Has Interstitial"));
    ASSERT_NE(sdk.ShownAd(), nullptr);
    EXPECT_EQ(sdk.ShownAd()->format, AdFormat::Interstitial);
    // A walk that ends with an ad leaves no failures behind to shorten the next one.
    EXPECT_EQ(AdInitializer::CurrentFailureIndex, 0);
}

TEST_F(AdInitializerTest, TenAppLovinFailuresEndTheWalkFromUnityAd) {
    // Set before the start-up so that even the first load comes back empty and no interstitial is
    // ready when the walk starts.
    SetBehaviour(kInterUnit, false);
    StartUp(Schedule(Event("GameComplete", 0, {{"UnityAd", 100}})), 61.0);
    // The start-up has already asked for loads, so only the difference is counted.
    const int loadsBefore = sdk.LoadRequestCount(AdFormat::Interstitial, kInterUnit);
    const std::uint64_t before = engine::Log::LastSequence();
    AdInitializer::ShowGameCompleteScreenAdd();
    std::vector<std::string> walk = Attempts(before);
    // Fatal, because the next check takes an iterator nine places in, which a shorter walk does
    // not have.
    ASSERT_GE(walk.size(), 9u);
    // After the entry from the gate the walk goes round five networks: UnityAd, AppLovin,
    // AdColony, Admob, Vungle, then UnityAd again. Nine entries show one full round and the start
    // of the second.
    EXPECT_EQ(std::vector<std::string>(walk.begin(), walk.begin() + 9),
              (std::vector<std::string>{"UnityAd", "UnityAd", "AppLovin", "AdColony", "Admob",
                                        "Vungle", "UnityAd", "AppLovin", "AdColony"}));
    // The limit is on AppLovin's failures: the walk passes the other networks as often as it takes
    // and stops at AppLovin's tenth.
    EXPECT_EQ(std::count(walk.begin(), walk.end(), "AppLovin"), 10);
    EXPECT_EQ(walk.back(), "AppLovin");
    // Each failed attempt also asks for a new load, so ten attempts make ten requests.
    EXPECT_EQ(sdk.LoadRequestCount(AdFormat::Interstitial, kInterUnit) - loadsBefore, 10);
    EXPECT_TRUE(Logged("Ads Failed Till Now 10"));
    EXPECT_EQ(Count("Reached Failure Limit, NO AD SHOWN", before), 1);
    EXPECT_EQ(sdk.ShownAd(), nullptr);
}

// In these failure stacks AppLovin does not appear, so its ten failures cannot end the walk. Some
// other limit has to, or the request would not return.
TEST_F(AdInitializerTest, AWalkThatCanNeverReachAppLovinStillEnds) {
    struct Case {
        const char* stack;
        const char* drawn;
    };
    const Case cases[] = {
        {"<AdvertisementType Name=\"Vungle\"/><AdvertisementType Name=\"UnityAd\"/>", "Admob"},
        {"<AdvertisementType Name=\"UnityAd\"/><AdvertisementType Name=\"Admob\"/>",
         "FacebookAd"},  // Vungle loops
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stack);
        TearDown();
        SetUp();
        StartUp(Schedule(Event("GameComplete", 0, {{c.drawn, 100}}) + "<FailureStack>" + c.stack +
                         "</FailureStack>"),
                61.0);
        const std::uint64_t before = engine::Log::LastSequence();
        AdInitializer::ShowGameCompleteScreenAdd();
        EXPECT_EQ(Count("Reached Failure Limit, NO AD SHOWN", before), 1);
        // The longest walk allowed is one entry from the gate plus ten rounds of all network
        // types.
        EXPECT_LE(Attempts(before).size(), 1u + 10u * kAdvertisementTypeCount);
    }
}

TEST_F(AdInitializerTest, BannerWalkEndsAtAdColonyWithoutAnAppLovinBanner) {
    // Followed on its own, the table goes round for ever: UnityAd, AppLovin, FacebookAd, Admob,
    // AdColony, Chartboost, Vungle and back to UnityAd. The banner walk therefore needs its own
    // end. NONE, IconAd and values outside the enum, such as 42, lead to NONE.
    const std::pair<T, T> table[] = {
        {T::NONE, T::NONE},           {T::Admob, T::AdColony},
        {T::Chartboost, T::Vungle},   {T::UnityAd, T::AppLovin},
        {T::AppLovin, T::FacebookAd}, {T::AdColony, T::Chartboost},
        {T::Vungle, T::UnityAd},      {T::IconAd, T::NONE},
        {T::FacebookAd, T::Admob},    {static_cast<T>(42), T::NONE},
    };
    for (auto [failed, next] : table) {
        EXPECT_EQ(AdInitializer::FindNextBannerAdEventToShowOnAdEventFailure(failed), next);
    }

    // Set before the start-up, so the banner it loads comes back empty.
    SetBehaviour(kBannerUnit, false);
    StartUp(Schedule(""));
    std::uint64_t before = engine::Log::LastSequence();
    AdInitializer::ShowBannerView();
    // One failure is counted, and the check below for a second finds none: the walk has stopped
    // instead of coming back to AppLovin.
    EXPECT_EQ(Count("Banner Ads Failed Till Now 1", before), 1);
    EXPECT_EQ(Count("ShowGoogleMobileAdsBannerView", before), 1);
    EXPECT_EQ(Count("Hide Banner", before), 1);
    EXPECT_FALSE(engine::Log::Find("Banner Ads Failed Till Now 2", false, before));

    SetBehaviour(kBannerUnit, true);
    // The earlier load failed, so the new behaviour needs a new load and its one second to take
    // effect.
    AppLovinAdHander::Instance().LoadBanner();
    Run(1.0);
    ASSERT_TRUE(AppLovinAdHander::Instance().isBannerAdLoaded);
    // Hidden first, so that the banner seen below can only come from the ShowBannerView call.
    AdInitializer::HideBannerView();
    ASSERT_FALSE(AppLovinAdHander::Instance().IsBannerShown());
    before = engine::Log::LastSequence();
    AdInitializer::ShowBannerView();
    EXPECT_TRUE(AppLovinAdHander::Instance().IsBannerShown());
    EXPECT_TRUE(sdk.Banner(kBannerUnit)->visible);
    EXPECT_EQ(Count("ShowGoogleMobileAdsBannerView", before), 0);
}

TEST_F(AdInitializerTest, RewardedVideoPaysAThousandCoinsOncePerShownAd) {
    StartUp(Schedule(""));
    // A balance other than 0 shows that the reward is added to the coins and does not replace
    // them.
    StoredKeys::Set(StoredKeys::TotalCoins, 250);
    ASSERT_TRUE(AdInitializer::CanShowAppLovinAdIncentivized());
    AdInitializer::ShowAppLovinAdIncentivizedGetCoins();
    EXPECT_TRUE(Logged("Trying To Show AppLovin Rewarded Ads "));
    EXPECT_TRUE(Logged("Showing AppLovin Rewarded Ads "));
    // The ad is already on screen, so this changes the reload only. With another ad ready, the
    // refusal checked further down could not be tested.
    SetBehaviour(kRewardedUnit, false);  // the reload after this ad finds none
    Run(6.0);                            // watched to the end and closed
    // 250 plus the 1000 coin reward.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 1250);
    sdk.Events(AdFormat::Rewarded)
        .RewardReceived.Invoke(kRewardedUnit);  // a network reporting twice
    // The reward is tied to the ad shown, and that one has been paid, so the repeated report adds
    // nothing.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 1250);

    // Gives the reload its one second to fail, so that no rewarded ad is ready.
    Run(1.0);
    ASSERT_FALSE(AdInitializer::CanShowAppLovinAdIncentivized());
    const std::uint64_t before = engine::Log::LastSequence();
    AdInitializer::ShowAppLovinAdIncentivizedGetCoins();
    EXPECT_EQ(Count("Showing AppLovin Rewarded Ads ", before), 0);
    // Waits well beyond the length of an ad, so that a late reward would be noticed.
    Run(20.0);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 1250);
}

TEST_F(AdInitializerTest, GameMomentsReportRatingEventsAndAnalyticsInTheirOrder) {
    // Turns the rating call into a log line, which puts ratings and ad requests into one sequence
    // whose order can be compared.
    AdServices::ReportRatingEvent = [](const std::string& name) {
        engine::Log::Debug("rating " + name);
    };
    StartUp(Schedule(""), 0.0);
    // The level number is part of the analytics text for the start of play, checked after the loop
    // as "GamePlay Start 7".
    StoredKeys::Set(StoredKeys::CurrentLevel, 7);
    struct Case {
        void (*moment)();
        const char* event;
        const char* rating;  // nullptr: none
        // Has no meaning in rows without a rating.
        bool ratingFirst;
    };
    const Case cases[] = {
        {&AdInitializer::ShowGameStartedAdd, "GameStart", nullptr, false},
        {&AdInitializer::ShowStartButtonPressAdd, "PlayButtonPress", "StartButtonPress", false},
        {&AdInitializer::ShowSelectionScreenEntredAd, "SelectionScene", nullptr, false},
        {&AdInitializer::ShowGamePlayStartAdd, "GameplayStart", "GameStart", true},
        {&AdInitializer::ShowGamePausedAdd, "GamePause", nullptr, false},
        {&AdInitializer::ShowGameCompleteScreenAdd, "GameComplete", "GameComplete", true},
        {&AdInitializer::ShowGameFaillScreenAdd, "GameFail", "GameFail", true},
        {&AdInitializer::ShowBackToMainMenuScreenAdd, "GameplayHome", nullptr, false},
        {&AdInitializer::ShowMainMenuExitDialogueAdd, "MainMenuExitDialogue", "MainMenuExit",
         false},
        {&AdInitializer::ShowGameplayExitDialogueAdd, "GameplayExitDialogue", "GameplayExit",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // The event name can occur in earlier rows' lines, so each row searches only what its own
        // call has logged.
        const std::uint64_t before = engine::Log::LastSequence();
        c.moment();
        const long ad = IndexOf(std::string("Trying To Show Ad") + c.event, before);
        // Fatal, since the order check below needs a real index for both lines.
        ASSERT_GE(ad, 0);
        EXPECT_GE(IndexOf(std::string("Trying to Log Flurry Event ") + c.event, before), 0);
        if (c.rating) {
            const long rating = IndexOf(std::string("rating ") + c.rating, before);
            ASSERT_GE(rating, 0);
            // For the start, completion and failure of a level the rating comes before the ad
            // request; for the start button and the two exit dialogues it comes after.
            EXPECT_EQ(rating < ad, c.ratingFirst);
        } else {
            // A moment without a rating must not report one under some other name either.
            EXPECT_TRUE(LinesStartingWith("rating ", before).empty());
        }
    }
    EXPECT_TRUE(Logged("Trying to Log Flurry Event GamePlay Start 7"));
    EXPECT_TRUE(Logged("Game start"));
}

TEST_F(AdInitializerTest, IconAndDialogueTemplatesOfTheCurrentComponentArePlaced) {
    // Counts direct children of the scene root. The template stands there too, so 1 means that
    // nothing was placed and 2 that one copy was.
    auto countTop = [this](const std::string& name) {
        int n = 0;
        for (const auto& child : world.ActiveScene().Root().Children()) {
            n += child->Name() == name;
        }
        return n;
    };
    // The event skips its first two requests, so the pause below draws no ad.
    StartUp(Schedule(Event("GamePause", 2, {{"IconAd", 100}})), 0.0);
    engine::SceneObject* icon = world.ActiveScene().CreateObject("Icon Ad");
    engine::SceneObject* noInternet = world.ActiveScene().CreateObject("No Internet");
    // Created last and so the current component; the first has no templates, which shows whose are
    // used. They can be set after creation because they are read when a request is made.
    AdInitializer* second = CreateInitializer("Gameplay Ads");
    second->IconAdGO = icon->Handle();
    second->NoInternetAvailableDialogue = noInternet->Handle();

    AdInitializer::ShowGamePausedAdd();  // skipped, yet its icon ad is placed
    EXPECT_EQ(countTop("Icon Ad"), 2);
    EXPECT_TRUE(Logged("Showing Icon Ads"));
    AdInitializer::ShowGameFaillScreenAdd();  // no such event: no icon
    EXPECT_EQ(countTop("Icon Ad"), 2);

    // Online, the answer is true and no dialogue is placed, although the argument asks for one.
    EXPECT_TRUE(AdInitializer::TestInternetReachability(true));
    engine::NetworkReachability::SetForcedOffline(true);
    // The argument decides only whether the dialogue is placed; offline the answer is false both
    // times.
    EXPECT_FALSE(AdInitializer::TestInternetReachability(false));
    EXPECT_EQ(countTop("No Internet"), 1);
    EXPECT_FALSE(AdInitializer::TestInternetReachability(true));
    EXPECT_EQ(countTop("No Internet"), 2);
}

TEST_F(AdInitializerTest, UpdateDialogueIsHeldBackBySkipCountAndShownOnlyForAnOlderVersion) {
    struct Case {
        int skipCount;
        int storedSkip;
        const char* installed;
        const char* live;
        bool shows;
        int storedAfter;
    };
    // With a skip count of 2 and an older version, the stored count goes from 0 to 1 to 2 without
    // a dialogue. The launch that finds 2 compares the versions and sets the count back to 0. It
    // does so even when 1.5 meets 1.5 and nothing is shown. A skip count of 0 compares on each
    // launch.
    const Case cases[] = {
        {2, 0, "1.0", "1.5", false, 1}, {2, 1, "1.0", "1.5", false, 2},
        {2, 2, "1.0", "1.5", true, 0},  {2, 2, "1.5", "1.5", false, 0},
        {0, 0, "1.0", "1.5", true, 0},  {0, 0, "2.0", "1.5", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skipCount) + "/" + std::to_string(c.storedSkip) + " " +
                     c.installed);
        TearDown();
        SetUp();
        // Has to follow SetUp and come before the component is created, since the start-up both
        // reads and rewrites this count.
        StoredKeys::Set(StoredKeys::UpdateDialogueSkip, c.storedSkip);
        ZEKTSettings s = MakeSettings(
            Schedule("<UpdateVersionDialogue><SkipCount>" + std::to_string(c.skipCount) +
                     "</SkipCount><Text>New fields!</Text><LiveVersion Value=\"" + c.live +
                     "\"/></UpdateVersionDialogue>"));
        s.BUNDLE_VERSION = c.installed;
        ZEKTSettings::SetInstance(s);
        CreateInitializer();
        EXPECT_TRUE(Logged("Using UpdateDialogue From XML"));
        EXPECT_EQ(AdInitializer::WillShowUpdateDialogueOnMainMenu, c.shows);
        EXPECT_EQ(StoredKeys::Get(StoredKeys::UpdateDialogueSkip), c.storedAfter);
        // The text is taken from the schedule even on launches that do not show the dialogue.
        EXPECT_EQ(AdInitializer::UpdateDialogueText, "New fields!");
    }
}

TEST_F(AdInitializerTest, PrivacyAndInformationNoticesAreDueOncePerInstallAndVersion) {
    const std::string schedule = Schedule(
        "<PrivacyDialogue><Text>We show "
        "ads</Text><PrivacyURL>https://p.example</PrivacyURL></PrivacyDialogue>"
        "<InformationDialogue><Text>Tractors!</Text><Heading>News</Heading>"
        "<InformationVersion>1.5</InformationVersion></InformationDialogue>");
    ZEKTSettings::SetInstance(MakeSettings(schedule));
    CreateInitializer();
    EXPECT_TRUE(AdInitializer::WillShowPrivacyDialogue);
    EXPECT_TRUE(AdInitializer::WillShowInformationDialogue);
    // The marks are stored when the notices become due, not when the player closes them. The
    // information mark carries its version, so a new version is due again.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::PrivacyPolicy), 1);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::InformationVersion("1.5")), 1);
    EXPECT_TRUE(Logged("Show Privacy Policy"));
    EXPECT_TRUE(Logged("Getting InformationVersion1.5"));
    EXPECT_FALSE(NotificationsHandler::Exists());  // the privacy dialogue's close starts them
    EXPECT_FALSE(iOSATTHandler::Exists());

    // The next launch: both notices were placed already.
    TearDown();
    // Starts a new launch. Both marks are then set by hand, as the first launch left them.
    SetUp();
    StoredKeys::Set(StoredKeys::PrivacyPolicy, 1);
    StoredKeys::Set(StoredKeys::InformationVersion("1.5"), 1);
    ZEKTSettings::SetInstance(MakeSettings(schedule));
    CreateInitializer();
    EXPECT_FALSE(AdInitializer::WillShowPrivacyDialogue);
    EXPECT_FALSE(AdInitializer::WillShowInformationDialogue);
    EXPECT_TRUE(Logged("Privacy Policy Will Not Show"));
    // With no privacy dialogue to wait for, the start-up creates both handlers itself.
    EXPECT_TRUE(NotificationsHandler::Exists());
    EXPECT_TRUE(iOSATTHandler::Exists());
    EXPECT_TRUE(StoredKeys::Has(StoredKeys::OnPlayReminderNotificationID));
}

TEST_F(AdInitializerTest, IdentifierValuesAndTheSdkKeyNeverReachTheLog) {
    // Uses a schedule with an ID of its own, so that IDs from the schedule as well as from the
    // settings pass through the code. The calls below then cover an interstitial, a rewarded ad
    // and the app open ad on return from a pause.
    StartUp(Schedule(kIds + Event("GameComplete", 0, {{"AppLovin", 100}})), 61.0);
    AdInitializer::ShowGameCompleteScreenAdd();
    AdInitializer::ShowAppLovinAdIncentivizedGetCoins();
    AppLovinAdHander::Instance().OnApplicationPause(true);
    AppLovinAdHander::Instance().OnApplicationPause(false);
    Run(30.0);
    const std::string secrets[] = {"brand-sdk-key-0001", "1a1a1a1a1a1a1a1a", kInterUnit,
                                   kRewardedUnit, kAppOpenUnit};
    // Searches inside each line, so an ID that is part of a longer message is found too.
    for (const engine::LogLine& line : engine::Log::Captured()) {
        for (const std::string& secret : secrets) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
    }
}

// --- App links ---

class AppLinksTest : public AdInitializerTest {
protected:
    // Starts the ads with a schedule naming `brand` and this brands file.
    AdInitializer* StartWithBrands(const std::string& brand, const std::string& brands) {
        // Replaces the settings as a whole, schedule and brands together, so nothing from an
        // earlier brand remains.
        ZEKTSettings::SetInstance(MakeSettings(
            "<TavoNumbers_SERVER><ApplicationBrandName Value=\"" + brand +
                "\"/><PrivacyDialogue><Text>Ads.</Text><PrivacyURL>https://privacy.example/p"
                "</PrivacyURL></PrivacyDialogue></TavoNumbers_SERVER>",
            brands));
        return CreateInitializer();
    }
    // What pressing the button of that name opens ("" when nothing is opened).
    static std::string Opens(AdInitializer* ads, const char* button) {
        // Forgets the address of an earlier press. Otherwise a button that opens nothing would
        // seem to open the previous one's link.
        engine::UrlOpener::Reset();
        EXPECT_TRUE(ads->CallMethod(button)) << button;
        return engine::UrlOpener::LastOpened();
    }
    // The text goes into the XML as it is, so names and addresses given to these two helpers must
    // not contain characters that XML would need escaped.
    static std::string Brand(const std::string& name, const std::string& links) {
        return "<Brand Name=\"" + name + "\">" + links + "</Brand>";
    }
    static std::string Link(const char* element, const std::string& address) {
        return std::string("<") + element + " Value=\"" + address + "\"/>";
    }
};

TEST_F(AppLinksTest, WithoutABrandMatchTheLinksOpenTheAssetsAddresses) {
    // The brands file does contain a link, but under another name; it must not be used for a brand
    // that is not listed.
    AdInitializer* ads = StartWithBrands(
        "Nobody",
        "<Brands>" + Brand("Test Brand", Link("FB_URL", "https://fb.example/x")) + "</Brands>");
    EXPECT_FALSE(Logged("Found Brand"));
    EXPECT_EQ(Opens(ads, "FBButtonClick"), "https://fb.example/asset");
    EXPECT_EQ(Opens(ads, "InstagramButtonClick"), "https://instagram.example/asset");
    EXPECT_TRUE(Logged("Opening Instagram https://instagram.example/asset"));
    EXPECT_EQ(Opens(ads, "YoutubeButtonClick"), "https://youtube.example/asset");
    EXPECT_TRUE(Logged("Opening Youtube https://youtube.example/asset"));
    // The privacy address comes from the schedule and the rate-us page from the package name, so
    // neither depends on a brand.
    EXPECT_EQ(Opens(ads, "PrivacyPolicyButtonPress"), "https://privacy.example/p");
    EXPECT_TRUE(Logged("Opening URL https://privacy.example/p"));
    EXPECT_EQ(Opens(ads, "RateUsButtonPress"),
              "https://play.google.com/store/apps/details?id=" + kPackage);
}

TEST_F(AppLinksTest, ABrandEntryClearsMissingLinksButKeepsInstagramAndYoutube) {
    const std::string brands =
        "<Brands>" +
        Brand("Furrow", Link("MoreAppURL_Android", "https://store.example/first") +
                            Link("Twitter_URL", "https://twitter.example/first")) +
        Brand("Other", Link("FB_URL", "https://fb.example/other")) +
        Brand("Furrow", Link("MoreAppURL_Android", "https://store.example/dev") +
                            Link("GPlus_URL", "https://gplus.example/furrow") +
                            Link("Youtube_URL", "https://youtube.example/furrow") +
                            Link("Instagram_URL", "")) +
        "</Brands>";
    AdInitializer* ads = StartWithBrands("Furrow", brands);
    // Both Furrow entries match and are applied in turn; the entry named Other lies between them
    // and is not counted.
    EXPECT_EQ(Count("Found Brand"), 2);
    // The later entry wins; what it lacks is cleared, except Instagram and Youtube.
    EXPECT_EQ(Opens(ads, "MoreAppsButtonPress"), "https://store.example/dev");
    EXPECT_EQ(Opens(ads, "GPlusButtonClick"), "https://gplus.example/furrow");
    EXPECT_EQ(Opens(ads, "YoutubeButtonClick"), "https://youtube.example/furrow");
    // The Instagram link is present but empty in the last entry. It counts as missing, and the
    // asset's address stays.
    EXPECT_EQ(Opens(ads, "InstagramButtonClick"), "https://instagram.example/asset");
    // The first Furrow entry did give a Twitter link, but the second lacks one and clears it:
    // entries replace each other and are not merged.
    EXPECT_EQ(Opens(ads, "TwitterButtonClick"), "");
    EXPECT_EQ(Opens(ads, "FBButtonClick"), "");
    EXPECT_TRUE(Logged("The address \"\" is not opened: the address is empty"));
    EXPECT_EQ(AdInitializer::SelectedBrand->BrandName, "Furrow");
    // Another brand, yet the rate-us page is still this app's.
    EXPECT_EQ(Opens(ads, "RateUsButtonPress"),
              "https://play.google.com/store/apps/details?id=" + kPackage);
}

TEST_F(AppLinksTest, LinksThatAreNotWebOrStoreAddressesAreRefused) {
    AdInitializer* ads = StartWithBrands(
        "Evil", "<Brands>" +
                    Brand("Evil", Link("FB_URL", "file:///etc/passwd") +
                                      Link("Twitter_URL", "javascript:alert(1)") +
                                      Link("MoreAppURL_Android", "market://dev?id=7310426518")) +
                    "</Brands>");
    // The press itself succeeds, as Opens checks; it is the address that is turned down, because
    // of its scheme.
    EXPECT_EQ(Opens(ads, "FBButtonClick"), "");
    EXPECT_EQ(Opens(ads, "TwitterButtonClick"), "");
    EXPECT_TRUE(Logged("The address \"javascript:alert(1)\" is not opened: ", true));
    // The market scheme leads to the store app and is accepted beside web addresses.
    EXPECT_EQ(Opens(ads, "MoreAppsButtonPress"), "market://dev?id=7310426518");
}

TEST_F(AppLinksTest, TheRateUsAddressIsTheStoresDetailsPageWithThePackageId) {
    struct Case {
        std::string details;
        std::string package;
        std::string address;
    };
    // The third case already has an id for another app: it is removed, the other parameters keep
    // their order, and the new id goes last but before the # part. The fourth shows the escaping:
    // a space becomes %20, & becomes %26 and = becomes %3D, so a package name cannot add
    // parameters of its own.
    const Case cases[] = {
        {"https://play.google.com/store/apps/details", "com.example.farm",
         "https://play.google.com/store/apps/details?id=com.example.farm"},
        {"market://details", "com.example.farm", "market://details?id=com.example.farm"},
        {"https://store.example/details?hl=en&id=com.other.app&gl=US#top", "com.example.farm",
         "https://store.example/details?hl=en&gl=US&id=com.example.farm#top"},
        {"https://store.example/details", "com.example farm&x=1",
         "https://store.example/details?id=com.example%20farm%26x%3D1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.details);
        // Both values are changed through static setters and read when the address is built, so no
        // start-up is needed here.
        ZEKTSettings::SetSTORE_DETAILS_URL(c.details);
        ZEKTSettings::SetANDROID_PACKAGE(c.package);
        EXPECT_EQ(AdInitializer::RateUsAddress(), c.address);
    }
}

}  // namespace
}  // namespace game
