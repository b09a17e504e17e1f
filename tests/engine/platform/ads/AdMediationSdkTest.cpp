/*
 * Drives the simulated ad SDK through whole ad lives with a World that is stepped by hand. Calls
 * such as Load and Show change the SDK at once, while listeners hear of it later, when
 * AdMediationSystem pumps the queue during a frame; a presenter, by contrast, is told directly.
 * The SDK is one shared instance, so the fixture resets it around each test. Tests set a unit's
 * behaviour before loading it, run frames for a known time, then compare the recorded event texts.
 */
#include "engine/platform/ads/AdMediationSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/ads/AdMediationSystem.h"

namespace engine {
namespace {

constexpr float kFrame = 0.25f;  // exact in binary, so real time adds up exactly
// Unit ids have to look like this, sixteen lower-case hex digits, or a load is refused with
// InvalidAdUnitId.
const std::string kUnit = "0123456789abcdef";
const std::string kOther = "fedcba9876543210";
const std::string kKey = "sdk-key-kept-out-of-logs";

// Draws nothing; writes down what the window would draw.
class RecordingPresenter : public AdPresenter {
public:
    // The answer to HasUser. While it is true the scripted user stays out, and the test itself has
    // to click and close.
    bool person = true;
    std::vector<std::string> calls;
    FullScreenAdView lastAd;
    BannerView lastBanner;
    std::vector<AdUnitStatus> lastUnits;

    void FullScreenAdOpened(const FullScreenAdView& ad) override {
        calls.push_back("opened");
        lastAd = ad;
    }
    // Leaves no entry in calls, so countdown updates do not bury the opened and closed entries
    // that tests look for at the back.
    void FullScreenAdChanged(const FullScreenAdView& ad) override { lastAd = ad; }
    void FullScreenAdClosed() override { calls.push_back("closed"); }
    void BannerChanged(const BannerView& banner) override {
        lastBanner = banner;
        calls.push_back(std::string("banner ") + (banner.visible ? "visible" : "hidden") +
                        (banner.loaded ? " loaded" : ""));
    }
    void DebuggerChanged(const std::vector<AdUnitStatus>& units) override {
        calls.push_back("debugger");
        lastUnits = units;
    }
    void DebuggerClosed() override { calls.push_back("debugger closed"); }
    bool HasUser() const override { return person; }
};

class AdMediationSdkTest : public ::testing::Test {
protected:
    // Also called in mid-test by the table test, so it must bring everything back to the start.
    // Reset has to drop the old listeners as well, or the ones added below would record each event
    // twice.
    void SetUp() override {
        Time::Reset();
        Log::ClearCapture();
        sdk.Reset();
        events.clear();
        if (!systemAdded_) {  // SetUp may run again inside a table test
            world.AddSystem(system);
            systemAdded_ = true;
        }
        AdMediationConfig config;
        // Two frames of 0.25 s, which is what Initialize() runs.
        config.initializeSeconds = 0.5f;
        sdk.Configure(config);
        ListenTo(AdFormat::Interstitial, "inter");
        ListenTo(AdFormat::Rewarded, "rewarded");
    }
    void TearDown() override { sdk.Reset(); }

    void ListenTo(AdFormat format, const std::string& label) {
        FullScreenAdEvents& e = sdk.Events(format);
        // Takes the event name and returns the listener, so one helper serves each event that
        // carries only a unit id. The label and name are captured by value because the listeners
        // outlive this call.
        auto note = [this, label](const std::string& what) {
            return
                [this, label, what](const std::string&) { events.push_back(label + " " + what); };
        };
        auto noteError = [this, label](const std::string& what) {
            return [this, label, what](const std::string&, const AdError& error) {
                events.push_back(label + " " + what + " " + AdErrorCodeName(error.code));
            };
        };
        e.Loaded.AddListener(note("loaded"));
        e.LoadFailed.AddListener(noteError("load failed"));
        e.DisplayFailed.AddListener(noteError("display failed"));
        e.Displayed.AddListener(note("displayed"));
        e.Clicked.AddListener(note("clicked"));
        e.Hidden.AddListener(note("hidden"));
        e.RewardReceived.AddListener(note("reward"));
    }

    // Steps whole frames until the time is covered: 1.75 gives seven frames, and a time between
    // two frame ends is rounded up. The small tolerance keeps a rounding error in the sum from
    // adding a frame.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            world.Frame(kFrame);
        }
    }
    void Initialize() {
        sdk.SetSdkKey(kKey);
        sdk.Initialize();
        Run(0.5);
        // A failed ASSERT leaves only this helper, so the calling test would carry on.
        ASSERT_TRUE(sdk.IsInitialized());
    }
    // Leaves the unit ready and the event list empty, so a test sees only what follows the load.
    // The unit's load time must fit into one second, and its behaviour must be set beforehand.
    void LoadReady(AdFormat format, const std::string& unit) {
        sdk.Load(format, unit);
        Run(1.0);
        ASSERT_TRUE(sdk.IsReady(format, unit));
        events.clear();
    }

    AdMediationSystem system;  // outlives the world that holds it
    World world;
    bool systemAdded_ = false;
    AdMediationSdk& sdk = AdMediationSdk::Instance();
    std::vector<std::string> events;
};

TEST_F(AdMediationSdkTest, EventsArriveFromTheFramePumpNeverFromTheCallThatCausedThem) {
    bool initialized = false;
    sdk.Initialized.AddListener([&] { initialized = true; });
    sdk.SetSdkKey(kKey);
    sdk.Initialize();
    // The listener must not have run inside Initialize(), even though it was already attached.
    EXPECT_FALSE(initialized);
    Run(0.5);
    EXPECT_TRUE(initialized);

    sdk.Show(AdFormat::Interstitial, kUnit);  // nothing loaded
    EXPECT_TRUE(events.empty());
    // One frame is enough to deliver the queued failure.
    world.Frame(kFrame);
    EXPECT_EQ(events, std::vector<std::string>{"inter display failed FullscreenAdNotReady"});
}

TEST_F(AdMediationSdkTest, WithoutKeyTheSdkStaysUninitialisedAndLoadsFail) {
    sdk.Initialize();
    Run(2.0);
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_NE(Log::Find("no SDK key is set", true), nullptr);
    sdk.Load(AdFormat::Interstitial, kUnit);
    Run(kFrame);
    // Even the refusal of an uninitialised SDK travels through the queue, which is why a frame
    // runs first.
    EXPECT_EQ(events, std::vector<std::string>{"inter load failed SdkNotInitialized"});
}

TEST_F(AdMediationSdkTest, LoadLatencyRunsInRealTimeWhateverTheTimeScale) {
    Initialize();
    AdUnitBehaviour slow;
    slow.loadSeconds = 2.0f;
    sdk.SetUnitBehaviour(kUnit, slow);
    // At this scale two real seconds are two millionths of a scaled one, so a load timed in scaled
    // time would not finish here.
    Time::SetTimeScale(1e-6f);
    sdk.Load(AdFormat::Interstitial, kUnit);
    sdk.Load(AdFormat::Interstitial, kUnit);  // while loading: nothing more to do
    // Seven frames make 1.75 s, just short of the 2 s load. The next frame lands on 2.0 exactly.
    Run(1.75);
    EXPECT_FALSE(sdk.IsReady(AdFormat::Interstitial, kUnit));
    Run(0.25);
    EXPECT_TRUE(sdk.IsReady(AdFormat::Interstitial, kUnit));
    EXPECT_EQ(events, std::vector<std::string>{"inter loaded"});
    // Both calls are counted, though they share one load and send one loaded event.
    EXPECT_EQ(sdk.LoadRequestCount(AdFormat::Interstitial, kUnit), 2);
    Time::SetTimeScale(1.0f);
}

TEST_F(AdMediationSdkTest, RefusedLoadsReportTheirErrorCode) {
    struct Case {
        const char* name;
        bool initialise;
        std::string unit;
        bool fill;
        const char* expected;
    };
    // Each row breaks one condition and keeps the others good. The first has a valid id and fill,
    // for instance, so only the missing initialisation can refuse it.
    const Case cases[] = {
        {"before initialisation", false, kUnit, true, "inter load failed SdkNotInitialized"},
        {"placeholder id", true, "APPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID", true,
         "inter load failed InvalidAdUnitId"},
        {"upper-case id", true, "0123456789ABCDEF", true, "inter load failed InvalidAdUnitId"},
        {"no fill", true, kUnit, false, "inter load failed NoFill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each row with an uninitialised SDK and an empty event list. Without it the rows
        // would inherit each other's state.
        SetUp();
        if (c.initialise) {
            Initialize();
        }
        AdUnitBehaviour b;
        b.fill = c.fill;
        sdk.SetUnitBehaviour(c.unit, b);
        sdk.Load(AdFormat::Interstitial, c.unit);
        Run(1.25);
        EXPECT_EQ(events, std::vector<std::string>{c.expected});
        EXPECT_FALSE(sdk.IsReady(AdFormat::Interstitial, c.unit));
    }
}

TEST_F(AdMediationSdkTest, DisplayFailureUsesUpTheAdAndSendsNoHidden) {
    Initialize();
    AdUnitBehaviour broken;
    broken.displayFails = true;
    sdk.SetUnitBehaviour(kUnit, broken);
    LoadReady(AdFormat::Interstitial, kUnit);
    sdk.Show(AdFormat::Interstitial, kUnit);
    // Forty frames, so that a hidden event arriving late would still be caught.
    Run(10.0);
    EXPECT_EQ(events, std::vector<std::string>{"inter display failed AdDisplayFailed"});
    // The failed show has consumed the loaded ad, so the unit needs a new load before it can be
    // shown again.
    EXPECT_FALSE(sdk.IsReady(AdFormat::Interstitial, kUnit));
    EXPECT_EQ(sdk.ShownAd(), nullptr);
}

TEST_F(AdMediationSdkTest, ScriptedUserWatchesRewardedAdToTheEndThenCloses) {
    Initialize();
    AdUnitBehaviour video;
    video.adSeconds = 3.0f;
    video.closeAfterSeconds = 0.5f;
    sdk.SetUnitBehaviour(kUnit, video);
    LoadReady(AdFormat::Rewarded, kUnit);
    sdk.Show(AdFormat::Rewarded, kUnit);
    // Eleven frames leave 0.25 s of the 3 s ad. It is still open, so the 0.5 s before closing is
    // not counted from the opening.
    Run(2.75);
    EXPECT_EQ(events, std::vector<std::string>{"rewarded displayed"});
    ASSERT_NE(sdk.ShownAd(), nullptr);
    EXPECT_FLOAT_EQ(sdk.ShownAd()->secondsLeft, 0.25f);
    // Brings the time to 3.75 s. The ad ends at 3.0 and the user closes it half a second later, so
    // the reward comes before hidden.
    Run(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded displayed", "rewarded reward",
                                                "rewarded hidden"}));
    EXPECT_EQ(sdk.ShownAd(), nullptr);
    Run(30.0);
    EXPECT_EQ(events.size(), 3u);  // one reward and one hidden per shown ad
}

TEST_F(AdMediationSdkTest, ScriptedUserWhoLeavesEarlyGetsNoReward) {
    Initialize();
    AdUnitBehaviour video;
    video.adSeconds = 15.0f;
    video.watchToEnd = false;
    video.closeAfterSeconds = 4.0f;
    sdk.SetUnitBehaviour(kUnit, video);
    LoadReady(AdFormat::Rewarded, kUnit);
    sdk.Show(AdFormat::Rewarded, kUnit);
    // The user leaves after 4 of the 15 seconds, and one more frame passes. Hidden still arrives,
    // but without a reward before it.
    Run(4.25);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded displayed", "rewarded hidden"}));
}

TEST_F(AdMediationSdkTest, PresenterShowsCountdownAndThePersonClosesOnlyAfterIt) {
    RecordingPresenter presenter;
    sdk.SetPresenter(&presenter);
    Initialize();
    AdUnitBehaviour ad;
    ad.adSeconds = 2.0f;
    sdk.SetUnitBehaviour(kUnit, ad);
    LoadReady(AdFormat::Interstitial, kUnit);
    sdk.Show(AdFormat::Interstitial, kUnit);
    // No frame has run since Show, so the presenter was called directly and not through the event
    // queue.
    EXPECT_EQ(presenter.calls.back(), "opened");
    Run(1.0);
    EXPECT_FLOAT_EQ(presenter.lastAd.secondsLeft, 1.0f);
    EXPECT_FALSE(presenter.lastAd.canClose);
    // One of the two seconds is left, so the close is refused and the ad stays open.
    EXPECT_FALSE(sdk.CloseAd());
    Run(60.0);  // a person is there: the scripted user does nothing
    EXPECT_TRUE(presenter.lastAd.canClose);
    EXPECT_EQ(events, std::vector<std::string>{"inter displayed"});
    EXPECT_TRUE(sdk.ClickAd());
    EXPECT_TRUE(sdk.CloseAd());
    // The presenter learns of the close at once. The listeners get clicked and hidden only with
    // the next frame.
    EXPECT_EQ(presenter.calls.back(), "closed");
    world.Frame(kFrame);
    EXPECT_EQ(events,
              (std::vector<std::string>{"inter displayed", "inter clicked", "inter hidden"}));
}

TEST_F(AdMediationSdkTest, OneFullScreenAdAtATime) {
    RecordingPresenter presenter;
    sdk.SetPresenter(&presenter);
    Initialize();
    // Both ads are ready before either is shown, so the second show can fail only because the
    // first is still open.
    LoadReady(AdFormat::Interstitial, kUnit);
    LoadReady(AdFormat::Rewarded, kOther);
    sdk.Show(AdFormat::Interstitial, kUnit);
    sdk.Show(AdFormat::Rewarded, kOther);
    Run(kFrame);
    EXPECT_EQ(events,
              (std::vector<std::string>{"inter displayed",
                                        "rewarded display failed FullscreenAdAlreadyShowing"}));
    EXPECT_TRUE(sdk.IsReady(AdFormat::Rewarded, kOther));  // kept for a later show
}

TEST_F(AdMediationSdkTest, BannerLoadsShowsAndHides) {
    RecordingPresenter presenter;
    sdk.SetPresenter(&presenter);
    std::vector<std::string> banner;
    // Banner events have their own source, which the fixture does not listen to.
    sdk.BannerEvents.Loaded.AddListener([&](const std::string&) { banner.push_back("loaded"); });
    sdk.BannerEvents.LoadFailed.AddListener(
        [&](const std::string&, const AdError& e) { banner.push_back(AdErrorCodeName(e.code)); });
    Initialize();
    // The failure is queued here and delivered by the Run below, ahead of the later loaded event.
    sdk.LoadBanner(kUnit);  // not created yet
    sdk.CreateBanner(kUnit, BannerPosition::TopCenter);
    sdk.SetBannerBackgroundColor(kUnit, Color::Black());
    sdk.ShowBanner(kUnit);
    EXPECT_EQ(presenter.calls.back(), "banner visible");  // an empty strip until loaded
    sdk.LoadBanner(kUnit);
    Run(1.0);
    EXPECT_EQ(banner, (std::vector<std::string>{"BannerNotCreated", "loaded"}));
    EXPECT_EQ(presenter.calls.back(), "banner visible loaded");
    EXPECT_EQ(presenter.lastBanner.position, BannerPosition::TopCenter);
    EXPECT_EQ(presenter.lastBanner.background, Color::Black());
    sdk.HideBanner(kUnit);
    // Hiding keeps the loaded content. Only the visible flag changes, and the banner can still be
    // looked up.
    EXPECT_EQ(presenter.calls.back(), "banner hidden loaded");
    ASSERT_NE(sdk.Banner(kUnit), nullptr);
    EXPECT_FALSE(sdk.Banner(kUnit)->visible);
}

TEST_F(AdMediationSdkTest, DebuggerListsUnitsAndFollowsTheirStates) {
    RecordingPresenter presenter;
    sdk.SetPresenter(&presenter);
    Initialize();
    sdk.Load(AdFormat::Rewarded, kUnit);
    sdk.CreateBanner(kOther, BannerPosition::TopCenter);
    // Opened while the rewarded unit is still loading. The list includes the banner, although
    // nothing has been loaded for it.
    sdk.ShowMediationDebugger();
    EXPECT_TRUE(sdk.IsDebuggerOpen());
    ASSERT_EQ(presenter.lastUnits.size(), 2u);
    EXPECT_EQ(presenter.lastUnits[0].format, AdFormat::Rewarded);
    EXPECT_EQ(presenter.lastUnits[0].state, AdUnitState::Loading);
    EXPECT_EQ(presenter.lastUnits[1].format, AdFormat::Banner);
    Run(1.0);
    // The open debugger was sent a fresh list when the load finished; the test did not ask for it
    // again.
    EXPECT_EQ(presenter.lastUnits[0].state, AdUnitState::Ready);
    sdk.CloseMediationDebugger();
    EXPECT_EQ(presenter.calls.back(), "debugger closed");
}

TEST_F(AdMediationSdkTest, KeyAndAdUnitIdsNeverReachTheLog) {
    Initialize();
    AdUnitBehaviour broken;
    // Gives one unit that loads and shows and one that fails, so log lines from both paths are
    // searched.
    broken.fill = false;
    sdk.SetUnitBehaviour(kOther, broken);
    LoadReady(AdFormat::Rewarded, kUnit);
    sdk.Load(AdFormat::Interstitial, kOther);
    sdk.Show(AdFormat::Rewarded, kUnit);
    sdk.Show(AdFormat::Interstitial, kOther);
    Run(30.0);
    // SetUp emptied the capture, so these lines all come from this test.
    for (const LogLine& line : Log::Captured()) {
        EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(kUnit), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(kOther), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace engine
