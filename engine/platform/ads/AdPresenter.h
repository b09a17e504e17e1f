#pragma once

#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/platform/ads/AdFormat.h"

namespace engine {

enum class BannerPosition { TopCenter, BottomCenter };

// Where an ad unit stands, as the mediation debugger lists it.
enum class AdUnitState { Idle, Loading, Ready, Showing };
const char* AdUnitStateName(AdUnitState state);

// The full-screen ad on screen: the overlay draws it with its countdown and, once
// `canClose`, its close button.
struct FullScreenAdView {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    float adSeconds = 0.0f;
    float secondsLeft = 0.0f;  // countdown; 0 once the ad has run to its end
    bool canClose = false;     // rewarded ads may be closed early, forfeiting the reward
    bool rewardEarned = false;
};

// The banner strip: drawn when it is `visible` and `loaded`.
struct BannerView {
    std::string adUnitId;
    BannerPosition position = BannerPosition::TopCenter;
    Color background = Color::Black();
    bool loaded = false;
    bool visible = false;
};

// One row of the mediation debugger.
struct AdUnitStatus {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    AdUnitState state = AdUnitState::Idle;
    int loadRequests = 0;
    int shows = 0;
    std::string lastError;  // error code name of the last failure, or empty
};

// The window side of the ad mediation SDK: draws what the SDK state says and reports the
// person's presses back through AdMediationSdk::CloseAd, ClickAd, ClickBanner and
// CloseMediationDebugger. The SDK calls it on the main thread, from its frame pump or from
// the call that changed the state; it must not call back into the SDK from these methods.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void FullScreenAdOpened(const FullScreenAdView& ad) = 0;
    // The countdown moved, the close button appeared or the reward was earned.
    virtual void FullScreenAdChanged(const FullScreenAdView& ad) = 0;
    virtual void FullScreenAdClosed() = 0;
    virtual void BannerChanged(const BannerView& banner) = 0;
    // The debugger opened, or a listed unit changed while it is open.
    virtual void DebuggerChanged(const std::vector<AdUnitStatus>& units) = 0;
    virtual void DebuggerClosed() = 0;
    // True when a person acts through this presenter; the scripted user then stays idle.
    virtual bool HasUser() const { return true; }
};

}  // namespace engine
