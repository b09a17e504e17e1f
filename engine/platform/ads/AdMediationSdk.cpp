/*
 * Simulates an ad SDK around one time-ordered queue: calls change unit and banner records at once,
 * while Post queues the listener callbacks for Pump to run. A full-screen ad passes through Load,
 * a delayed result that makes its unit Ready, and Show, which uses the ad up and opens the single
 * session_; AdvanceSession counts that down until CloseAd ends it. Banners have records of their
 * own and no session. The presenter, unlike listeners, hears of ad and banner changes directly.
 * Loads fail until the action queued by Initialize has run, and countdowns and queued results
 * advance only in Pump.
 */
#include "engine/platform/ads/AdMediationSdk.h"

#include <algorithm>
#include <cassert>

#include "engine/core/AssetRef.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The packaged behaviour file, a text asset.
constexpr const char* kBehaviourAsset = "AdMediationSdk";

double Now() {
    return Time::RealTimeSinceStartup();
}

}  // namespace

// Reset relies on this to drop the listeners of a format, so an event added to the struct needs a
// line here as well.
void FullScreenAdEvents::RemoveAllListeners() {
    Loaded.RemoveAllListeners();
    LoadFailed.RemoveAllListeners();
    DisplayFailed.RemoveAllListeners();
    Displayed.RemoveAllListeners();
    Clicked.RemoveAllListeners();
    Hidden.RemoveAllListeners();
    RewardReceived.RemoveAllListeners();
}

void BannerAdEvents::RemoveAllListeners() {
    Loaded.RemoveAllListeners();
    LoadFailed.RemoveAllListeners();
    Clicked.RemoveAllListeners();
}

AdMediationSdk& AdMediationSdk::Instance() {
    static AdMediationSdk* sdk = new AdMediationSdk();  // lives until the process ends
    return *sdk;
}

bool AdMediationSdk::IsValidAdUnitId(std::string_view adUnitId) {
    return adUnitId.size() == 16 && std::all_of(adUnitId.begin(), adUnitId.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

void AdMediationSdk::SetSdkKey(std::string key) {
    sdkKey_ = std::move(key);
}

void AdMediationSdk::Initialize() {
    if (initializing_ || initialized_) {
        return;
    }
    // Returns before initializing_ is set, so Initialize can be called again once a key is there.
    if (sdkKey_.empty()) {
        Log::Error("Ad mediation SDK: no SDK key is set, so the SDK stays uninitialised");
        return;
    }
    LoadConfigIfNeeded();
    initializing_ = true;
    Post(config_.initializeSeconds, [this] {
        initializing_ = false;
        // Set before the event fires, so a listener can call Load from inside it and not get
        // SdkNotInitialized.
        initialized_ = true;
        Initialized.Invoke();
    });
}

void AdMediationSdk::LoadConfigIfNeeded() {
    if (configured_) {
        return;
    }
    // Set before the file is looked up: a missing or faulty file is reported once and not tried
    // again, and config_ keeps its defaults.
    configured_ = true;
    AssetRef<TextAsset> file(kBehaviourAsset);
    const TextAsset* text = file.Get();
    if (text == nullptr) {
        Log::Warning("Ad mediation SDK: no behaviour file \"" + std::string(kBehaviourAsset) +
                     "\"; every ad unit fills after 1 s");
        return;
    }
    AdMediationConfig config;
    std::string error;
    if (AdMediationConfig::FromJson(text->text, std::string("text/") + kBehaviourAsset + ".json",
                                    config, error)) {
        config_ = std::move(config);
    } else {
        Log::Error("Ad mediation SDK behaviour file ignored: " + error);
    }
}

void AdMediationSdk::Configure(AdMediationConfig config) {
    config_ = std::move(config);
    configured_ = true;
}

void AdMediationSdk::SetUnitBehaviour(const std::string& adUnitId,
                                      const AdUnitBehaviour& behaviour) {
    // Marks the config as settled, so a later Initialize does not read the packaged file and
    // replace config_, this override included.
    configured_ = true;
    config_.units[adUnitId] = AdUnitBehaviourPatch::Whole(behaviour);
}

FullScreenAdEvents& AdMediationSdk::Events(AdFormat format) {
    assert(format != AdFormat::Banner && "banner events are BannerEvents");
    return events_[static_cast<std::size_t>(format)];
}

// Creates an idle record on first use, so a unit whose requests all fail still shows up in Units.
// Map nodes do not move, so the reference holds until Reset clears the map. Const queries use find
// instead, so that asking about a unit does not create it.
AdMediationSdk::UnitRecord& AdMediationSdk::Unit(AdFormat format, const std::string& adUnitId) {
    return units_[UnitKey(format, adUnitId)];
}

// The order number makes each key unique; without it, a second action with the same due time would
// be dropped by emplace. Two posts with delay 0 at time 10.0 and orders 7 and 8 run in that order.
// Clamping the delay keeps a new action from being due earlier than the moment it was posted.
void AdMediationSdk::Post(double delay, std::function<void()> action) {
    queue_.emplace(Pending{Now() + std::max(0.0, delay), nextOrder_++}, std::move(action));
}

// The error is recorded now, so the debugger can show it, but listeners hear of it from the queue.
// The lambda copies the id, since the caller's string may be gone by then.
void AdMediationSdk::FailLoad(AdFormat format, const std::string& adUnitId, AdErrorCode code) {
    Unit(format, adUnitId).lastError = AdErrorCodeName(code);
    debuggerDirty_ = true;
    Post(0.0, [this, format, adUnitId, code] {
        Events(format).LoadFailed.Invoke(adUnitId, AdError{code, AdErrorCodeName(code)});
    });
}

void AdMediationSdk::FailDisplay(AdFormat format, const std::string& adUnitId, AdErrorCode code) {
    Unit(format, adUnitId).lastError = AdErrorCodeName(code);
    debuggerDirty_ = true;
    Post(0.0, [this, format, adUnitId, code] {
        Events(format).DisplayFailed.Invoke(adUnitId, AdError{code, AdErrorCodeName(code)});
    });
}

void AdMediationSdk::Load(AdFormat format, const std::string& adUnitId) {
    if (format == AdFormat::Banner) {
        LoadBanner(adUnitId);
        return;
    }
    UnitRecord& unit = Unit(format, adUnitId);
    // Counted before any check, so refused and repeated requests count too.
    ++unit.loadRequests;
    debuggerDirty_ = true;
    if (!initialized_) {
        FailLoad(format, adUnitId, AdErrorCode::SdkNotInitialized);
        return;
    }
    if (!IsValidAdUnitId(adUnitId)) {
        FailLoad(format, adUnitId, AdErrorCode::InvalidAdUnitId);
        return;
    }
    if (unit.state == AdUnitState::Loading) {
        return;  // the load under way answers this request too
    }
    if (unit.state == AdUnitState::Ready) {
        // The unit holds an ad already: the request is answered with it.
        Post(0.0, [this, format, adUnitId] {
            // Asked again at delivery, because a Show between the request and the pump may have
            // used the ad up.
            if (IsReady(format, adUnitId)) {
                Events(format).Loaded.Invoke(adUnitId);
            }
        });
        return;
    }
    // Read when the load starts: a behaviour set while it is under way affects the next load, not
    // this one.
    const AdUnitBehaviour behaviour = config_.BehaviourFor(format, adUnitId);
    unit.state = AdUnitState::Loading;
    // The ticket ties the queued result to this load. Tickets start at 1 and a new record holds 0,
    // so a result cannot match a record that has started no load.
    const std::uint64_t ticket = ++nextTicket_;
    unit.loadTicket = ticket;
    Post(behaviour.loadSeconds, [this, format, adUnitId, ticket, fill = behaviour.fill] {
        UnitRecord& u = Unit(format, adUnitId);
        if (u.loadTicket != ticket || u.state != AdUnitState::Loading) {
            return;
        }
        debuggerDirty_ = true;
        if (fill) {
            // The state changes before the event fires, so a listener can call Show straight from
            // Loaded, or Load again from LoadFailed.
            u.state = AdUnitState::Ready;
            u.lastError.clear();
            Events(format).Loaded.Invoke(adUnitId);
        } else {
            u.state = AdUnitState::Idle;
            u.lastError = AdErrorCodeName(AdErrorCode::NoFill);
            Events(format).LoadFailed.Invoke(adUnitId, AdError{AdErrorCode::NoFill, "no fill"});
        }
    });
}

bool AdMediationSdk::IsReady(AdFormat format, const std::string& adUnitId) const {
    auto it = units_.find(UnitKey(format, adUnitId));
    return it != units_.end() && it->second.state == AdUnitState::Ready;
}

bool AdMediationSdk::UserActs() const {
    return presenter_ != nullptr && presenter_->HasUser();
}

void AdMediationSdk::Show(AdFormat format, const std::string& adUnitId) {
    if (format == AdFormat::Banner) {
        ShowBanner(adUnitId);
        return;
    }
    UnitRecord& unit = Unit(format, adUnitId);
    // Tested before the unit's state, so a unit refused because another ad is on screen keeps its
    // loaded ad.
    if (session_) {
        FailDisplay(format, adUnitId, AdErrorCode::FullscreenAdAlreadyShowing);
        return;
    }
    if (unit.state != AdUnitState::Ready) {
        FailDisplay(format, adUnitId, AdErrorCode::FullscreenAdNotReady);
        return;
    }
    const AdUnitBehaviour behaviour = config_.BehaviourFor(format, adUnitId);
    ++unit.shows;
    // Going back to Idle here also lets the next ad load while this one is on screen; `showing`
    // tracks the display separately.
    unit.state = AdUnitState::Idle;  // the loaded ad is used up either way
    if (behaviour.displayFails) {
        FailDisplay(format, adUnitId, AdErrorCode::AdDisplayFailed);
        return;
    }
    unit.showing = true;
    debuggerDirty_ = true;

    Session s;
    const double now = Now();
    s.view.format = format;
    s.view.adUnitId = adUnitId;
    s.view.adSeconds = behaviour.adSeconds;
    s.view.secondsLeft = behaviour.adSeconds;
    // Rewarded ads can be closed from the start, at the cost of the reward; other formats get
    // their close button when the countdown ends.
    s.view.canClose = IsRewardedFormat(format);
    s.openedAt = now;
    s.endsAt = now + behaviour.adSeconds;
    // Decided once, at opening: attaching or detaching a presenter later does not change who acts
    // on this ad.
    s.scripted = !UserActs() && config_.scriptedUser;
    s.clicks = behaviour.clicks;
    if (behaviour.closeAfterSeconds >= 0.0f) {
        // For an ad opened at 100 with adSeconds 5 and closeAfterSeconds 1, the press falls at 106
        // with watchToEnd and at 101 without. An interstitial cannot be closed before 105, so the
        // earlier press takes effect at the first pump from then on.
        s.closeAt = (behaviour.watchToEnd ? s.endsAt : s.openedAt) + behaviour.closeAfterSeconds;
    }
    session_ = std::move(s);
    if (presenter_) {
        presenter_->FullScreenAdOpened(session_->view);
    }
    Post(0.0, [this, format, adUnitId] { Events(format).Displayed.Invoke(adUnitId); });
}

bool AdMediationSdk::CloseAd() {
    if (!session_ || !session_->view.canClose) {
        return false;
    }
    // Copied out first, because the view lives in the session that is about to be destroyed.
    const AdFormat format = session_->view.format;
    const std::string adUnitId = session_->view.adUnitId;
    // Ended before the presenter is told, so ShownAd is already null in its callback and a second
    // CloseAd returns false.
    session_.reset();
    Unit(format, adUnitId).showing = false;
    debuggerDirty_ = true;
    if (presenter_) {
        presenter_->FullScreenAdClosed();
    }
    Post(0.0, [this, format, adUnitId] { Events(format).Hidden.Invoke(adUnitId); });
    return true;
}

bool AdMediationSdk::ClickAd() {
    if (!session_) {
        return false;
    }
    const AdFormat format = session_->view.format;
    const std::string adUnitId = session_->view.adUnitId;
    Post(0.0, [this, format, adUnitId] { Events(format).Clicked.Invoke(adUnitId); });
    return true;
}

// Needs an open session. The order of the steps matters: the end of the countdown comes before the
// scripted close, so when one long frame passes both times the reward is still earned and is
// queued ahead of Hidden.
void AdMediationSdk::AdvanceSession(double now) {
    Session& s = *session_;
    // An ad that ends at 115 has 11.5 s left at 103.5 and 0 from 115 on. Once it stays at 0,
    // `changed` stays false and the presenter is no longer called.
    const float left = static_cast<float>(std::max(0.0, s.endsAt - now));
    bool changed = left != s.view.secondsLeft;
    s.view.secondsLeft = left;
    // `ended` lets this block run once per ad, which keeps the reward from being sent again by
    // later pumps.
    if (!s.ended && now >= s.endsAt) {
        s.ended = true;
        s.view.canClose = true;
        changed = true;
        if (IsRewardedFormat(s.view.format)) {
            s.view.rewardEarned = true;
            Post(0.0, [this, format = s.view.format, unit = s.view.adUnitId] {
                Events(format).RewardReceived.Invoke(unit);
            });
        }
    }
    if (changed && presenter_) {
        presenter_->FullScreenAdChanged(s.view);
    }
    if (!s.scripted) {
        return;
    }
    // The click is queued before a possible close, so Clicked comes ahead of Hidden even in the
    // same pump.
    if (s.clicks && !s.clicked) {
        s.clicked = true;
        ClickAd();
    }
    if (s.closeAt >= 0.0 && now >= s.closeAt && s.view.canClose) {
        // Must stay the last step: CloseAd destroys the session that `s` refers to.
        CloseAd();
    }
}

void AdMediationSdk::Pump() {
    const double now = Now();
    if (session_) {
        AdvanceSession(now);
    }
    // Events caused while delivering wait for the next pump.
    const std::uint64_t before = nextOrder_;
    // The queue is ordered by due time, then by cause, so everything due and caused earlier
    // comes first.
    while (!queue_.empty()) {
        auto first = queue_.begin();
        if (first->first.due > now || first->first.order >= before) {
            break;
        }
        // Moved out and erased before the call, since a listener may post more actions or call
        // Reset, which clears the queue; the running action must not live in it.
        std::function<void()> action = std::move(first->second);
        queue_.erase(first);
        action();
    }
    // Done after delivery, so one list covers the changes made by this pump's events. The flag is
    // cleared even while the debugger is closed, because opening it sends the full list anyway.
    if (debuggerOpen_ && debuggerDirty_ && presenter_) {
        presenter_->DebuggerChanged(Units());
    }
    debuggerDirty_ = false;
}

int AdMediationSdk::LoadRequestCount(AdFormat format, const std::string& adUnitId) const {
    if (format == AdFormat::Banner) {
        auto it = banners_.find(adUnitId);
        return it == banners_.end() ? 0 : it->second.loadRequests;
    }
    auto it = units_.find(UnitKey(format, adUnitId));
    return it == units_.end() ? 0 : it->second.loadRequests;
}

// --- Banner ---

void AdMediationSdk::NotifyBanner(const BannerRecord& banner) {
    debuggerDirty_ = true;
    if (presenter_) {
        presenter_->BannerChanged(banner.view);
    }
}

void AdMediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    // For an id that exists already, only the position changes; its loaded and visible flags,
    // background and request count stay.
    BannerRecord& b = banners_[adUnitId];
    b.view.adUnitId = adUnitId;
    b.view.position = position;
    NotifyBanner(b);
}

void AdMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) {
        return;
    }
    it->second.view.background = color;
    NotifyBanner(it->second);
}

void AdMediationSdk::LoadBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    // Unspecified stands for "no failure" until one of the checks below sets a code.
    AdErrorCode failure = AdErrorCode::Unspecified;
    if (it == banners_.end()) {
        // Without a record there is nowhere to count the request or keep the error, so the event
        // is the only trace of it.
        failure = AdErrorCode::BannerNotCreated;
    } else {
        ++it->second.loadRequests;
        if (!initialized_) {
            failure = AdErrorCode::SdkNotInitialized;
        } else if (!IsValidAdUnitId(adUnitId)) {
            failure = AdErrorCode::InvalidAdUnitId;
        }
    }
    if (failure != AdErrorCode::Unspecified) {
        if (it != banners_.end()) {
            it->second.lastError = AdErrorCodeName(failure);
        }
        Post(0.0, [this, adUnitId, failure] {
            BannerEvents.LoadFailed.Invoke(adUnitId, AdError{failure, AdErrorCodeName(failure)});
        });
        return;
    }
    BannerRecord& b = it->second;
    // The load under way answers this request. A banner that is already loaded does start a new
    // load, unlike a full-screen unit that is Ready.
    if (b.loading) {
        return;
    }
    b.loading = true;
    const std::uint64_t ticket = ++nextTicket_;
    b.loadTicket = ticket;
    const AdUnitBehaviour behaviour = config_.BehaviourFor(AdFormat::Banner, adUnitId);
    debuggerDirty_ = true;
    Post(behaviour.loadSeconds, [this, adUnitId, ticket, fill = behaviour.fill] {
        auto found = banners_.find(adUnitId);
        if (found == banners_.end() || found->second.loadTicket != ticket) {
            return;
        }
        BannerRecord& banner = found->second;
        banner.loading = false;
        if (fill) {
            banner.view.loaded = true;
            banner.lastError.clear();
            NotifyBanner(banner);
            BannerEvents.Loaded.Invoke(adUnitId);
        } else {
            // A reload without fill takes away the ad the banner had until now. `visible` is not
            // touched, so a later fill appears without another ShowBanner.
            banner.view.loaded = false;
            banner.lastError = AdErrorCodeName(AdErrorCode::NoFill);
            NotifyBanner(banner);
            BannerEvents.LoadFailed.Invoke(adUnitId, AdError{AdErrorCode::NoFill, "no fill"});
        }
    });
}

void AdMediationSdk::ShowBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    // Being loaded is not required: a banner shown early is marked visible and has its ad once a
    // load fills. A repeated call does not notify the presenter again.
    if (it == banners_.end() || it->second.view.visible) {
        return;
    }
    it->second.view.visible = true;
    NotifyBanner(it->second);
}

void AdMediationSdk::HideBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end() || !it->second.view.visible) {
        return;
    }
    it->second.view.visible = false;
    NotifyBanner(it->second);
}

// The pointer leads into the banner's record, so it follows later changes and is valid until Reset
// clears the records.
const BannerView* AdMediationSdk::Banner(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    return it == banners_.end() ? nullptr : &it->second.view;
}

bool AdMediationSdk::ClickBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end() || !it->second.view.visible || !it->second.view.loaded) {
        return false;
    }
    Post(0.0, [this, adUnitId] { BannerEvents.Clicked.Invoke(adUnitId); });
    return true;
}

// --- Debugger ---

void AdMediationSdk::ShowMediationDebugger() {
    debuggerOpen_ = true;
    // The full list goes out right here, so the next pump need not send the same rows again.
    debuggerDirty_ = false;
    if (presenter_) {
        presenter_->DebuggerChanged(Units());
    }
}

void AdMediationSdk::CloseMediationDebugger() {
    if (!debuggerOpen_) {
        return;
    }
    debuggerOpen_ = false;
    if (presenter_) {
        presenter_->DebuggerClosed();
    }
}

std::vector<AdUnitStatus> AdMediationSdk::Units() const {
    std::vector<AdUnitStatus> rows;
    for (const auto& [key, unit] : units_) {
        // Showing wins over the loading state, since a unit on screen may be Idle or already
        // loading its next ad.
        rows.push_back({key.first, key.second, unit.showing ? AdUnitState::Showing : unit.state,
                        unit.loadRequests, unit.shows, unit.lastError});
    }
    for (const auto& [id, banner] : banners_) {
        // Loading is tested first, so a visible banner that reloads reads Loading. One that is
        // visible but has no ad reads Idle, and one that is loaded but hidden reads Ready.
        AdUnitState state = banner.loading        ? AdUnitState::Loading
                            : !banner.view.loaded ? AdUnitState::Idle
                            : banner.view.visible ? AdUnitState::Showing
                                                  : AdUnitState::Ready;
        rows.push_back({AdFormat::Banner, id, state, banner.loadRequests, 0, banner.lastError});
    }
    // Banner rows were appended after the others, so sorting is what puts them at their format's
    // place.
    std::stable_sort(rows.begin(), rows.end(), [](const AdUnitStatus& a, const AdUnitStatus& b) {
        return a.format != b.format ? a.format < b.format : a.adUnitId < b.adUnitId;
    });
    return rows;
}

// Queued actions are dropped without running and the presenter gets no closing call. nextOrder_
// and nextTicket_ keep counting: if a listener resets during a pump, events posted afterwards
// still get numbers at or above that pump's limit and wait for the next one.
void AdMediationSdk::Reset() {
    sdkKey_.clear();
    initializing_ = false;
    initialized_ = false;
    configured_ = false;
    config_ = AdMediationConfig{};
    Initialized.RemoveAllListeners();
    for (FullScreenAdEvents& e : events_) {
        e.RemoveAllListeners();
    }
    BannerEvents.RemoveAllListeners();
    units_.clear();
    banners_.clear();
    session_.reset();
    debuggerOpen_ = false;
    debuggerDirty_ = false;
    presenter_ = nullptr;
    queue_.clear();
}

}  // namespace engine
