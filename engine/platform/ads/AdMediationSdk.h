#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/math/Color.h"
#include "engine/platform/ads/AdError.h"
#include "engine/platform/ads/AdFormat.h"
#include "engine/platform/ads/AdMediationConfig.h"
#include "engine/platform/ads/AdPresenter.h"

namespace engine {

// Events of one full-screen format; each carries the ad unit id.
struct FullScreenAdEvents {
    Event<const std::string&> Loaded;
    Event<const std::string&, const AdError&> LoadFailed;
    Event<const std::string&, const AdError&> DisplayFailed;
    Event<const std::string&> Displayed;
    Event<const std::string&> Clicked;
    Event<const std::string&> Hidden;          // after every displayed ad, when it closes
    Event<const std::string&> RewardReceived;  // rewarded formats: once, when watched to the end
    void RemoveAllListeners();
};

struct BannerAdEvents {
    Event<const std::string&> Loaded;
    Event<const std::string&, const AdError&> LoadFailed;
    Event<const std::string&> Clicked;
    void RemoveAllListeners();
};

// The ad mediation SDK as the game's ad adapter sees it: set a key, initialise, and per ad
// unit load, test and show full-screen ads, create, load, show and hide a banner, and open
// the mediation debugger. No ad network is reached: what the networks do (fill, latency,
// display failures) comes from a behaviour file or from tests (AdMediationConfig), and the
// person watching an ad is either the window's presenter or a scripted user.
//
// Contract:
// - Every event is delivered on the main thread by the frame pump (AdMediationSystem), never
//   from inside the call that caused it, in the order the causes happened.
// - IsReady is true only for an ad that Show will put on screen, unless the unit's behaviour
//   says that its display fails.
// - A displayed full-screen ad always ends with Hidden, when it is closed; a rewarded one
//   sends RewardReceived at most once, when its countdown ends before it is closed.
// - The SDK pauses nothing itself: ads run in real time whatever the game's time scale.
// - The SDK key and ad unit ids are never written to the log.
class AdMediationSdk {
public:
    static AdMediationSdk& Instance();

    // --- Start-up ---
    void SetSdkKey(std::string key);
    bool HasSdkKey() const { return !sdkKey_.empty(); }
    // Initialised fires `initializeSeconds` later. Without a key the SDK logs an error and
    // stays uninitialised. Reads the packaged behaviour file unless Configure was called.
    void Initialize();
    bool IsInitialized() const { return initialized_; }
    Event<> Initialized;

    // --- Full-screen ads (every format but Banner) ---
    // Loaded or LoadFailed follows `loadSeconds` later. A request while the unit loads is
    // answered by that load; one while the unit holds an ad is answered with Loaded at once.
    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void Show(AdFormat format, const std::string& adUnitId);
    FullScreenAdEvents& Events(AdFormat format);

    // --- Banner ---
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
    void LoadBanner(const std::string& adUnitId);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    const BannerView* Banner(const std::string& adUnitId) const;
    BannerAdEvents BannerEvents;

    // --- Mediation debugger ---
    void ShowMediationDebugger();
    void CloseMediationDebugger();
    bool IsDebuggerOpen() const { return debuggerOpen_; }
    // Every unit the app has used, by format, then id.
    std::vector<AdUnitStatus> Units() const;

    // --- Behaviour ---
    void Configure(AdMediationConfig config);
    const AdMediationConfig& Config() const { return config_; }
    void SetUnitBehaviour(const std::string& adUnitId, const AdUnitBehaviour& behaviour);

    // --- The person in front of the screen (presenter or scripts) ---
    // The close button; false when no ad is shown or its close button is not there yet.
    bool CloseAd();
    bool ClickAd();
    bool ClickBanner(const std::string& adUnitId);
    const FullScreenAdView* ShownAd() const { return session_ ? &session_->view : nullptr; }
    // The window build attaches its overlay here; nullptr detaches it.
    void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }

    // --- Delivery ---
    // Advances the shown ad's countdown and the scripted user, then delivers every event
    // that is due in real time and was caused before this pump began.
    void Pump();
    std::size_t PendingEventCount() const { return queue_.size(); }
    int LoadRequestCount(AdFormat format, const std::string& adUnitId) const;

    // Back to the state of a fresh process (tests): no key, defaults, no listeners, nothing
    // loaded, shown or pending, no presenter.
    void Reset();

    // MAX ad unit ids are 16 lower-case hexadecimal digits; loads of other ids fail.
    static bool IsValidAdUnitId(std::string_view adUnitId);

private:
    struct UnitRecord {
        AdUnitState state = AdUnitState::Idle;  // of loading: Idle, Loading or Ready
        bool showing = false;                   // its last ad is on screen
        int loadRequests = 0;
        int shows = 0;
        std::string lastError;
        std::uint64_t loadTicket = 0;
    };
    struct BannerRecord {
        BannerView view;
        bool loading = false;
        int loadRequests = 0;
        std::string lastError;
        std::uint64_t loadTicket = 0;
    };
    struct Session {
        FullScreenAdView view;
        double openedAt = 0.0;
        double endsAt = 0.0;
        double closeAt = -1.0;  // scripted user's close press; < 0: never
        bool scripted = false;
        bool clicks = false;
        bool clicked = false;
        bool ended = false;
    };
    using UnitKey = std::pair<AdFormat, std::string>;

    void Post(double delay, std::function<void()> action);
    UnitRecord& Unit(AdFormat format, const std::string& adUnitId);
    void LoadConfigIfNeeded();
    void AdvanceSession(double now);
    void FailLoad(AdFormat format, const std::string& adUnitId, AdErrorCode code);
    void FailDisplay(AdFormat format, const std::string& adUnitId, AdErrorCode code);
    void NotifyBanner(const BannerRecord& banner);
    bool UserActs() const;

    std::string sdkKey_;
    bool initializing_ = false;
    bool initialized_ = false;
    bool configured_ = false;
    AdMediationConfig config_;
    FullScreenAdEvents events_[kAdFormatCount];
    std::map<UnitKey, UnitRecord> units_;
    std::map<std::string, BannerRecord> banners_;
    std::optional<Session> session_;
    bool debuggerOpen_ = false;
    bool debuggerDirty_ = false;
    AdPresenter* presenter_ = nullptr;

    struct Pending {
        double due;
        std::uint64_t order;
        bool operator<(const Pending& o) const {
            return due != o.due ? due < o.due : order < o.order;
        }
    };
    std::map<Pending, std::function<void()>> queue_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t nextTicket_ = 0;
};

}  // namespace engine
