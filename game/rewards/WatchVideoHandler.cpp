/*
 * Runs a watch-video button whose reward is an event, and supplies the refresh helpers that
 * WatchVideoGetCoins uses too. A press goes from the network test to a ready ad, whose callback
 * raises OnVideoAdCompleted, or to a load request and a dialogue. The refresh goes through the
 * same test and readiness query without showing an ad, and sets the visibility of the UI object
 * from the result.
 */
#include "game/rewards/WatchVideoHandler.h"

#include "engine/core/ComponentRef.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/ads/AdInitializer.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(WatchVideoHandler)

void WatchVideoHandler::Bind(engine::TypeBuilder<WatchVideoHandler>& t) {
    t.Field("UI", &WatchVideoHandler::UI)
        .Field("RefreshRate", &WatchVideoHandler::RefreshRate)
        .Field("RefreshAutomatically", &WatchVideoHandler::RefreshAutomatically)
        .Field("isAdAvailable", &WatchVideoHandler::isAdAvailable)
        .Field("isInternetAvailable", &WatchVideoHandler::isInternetAvailable)
        .Field("OnVideoAdCompleted", &WatchVideoHandler::OnVideoAdCompleted)
        .Method("WatchVideo", &WatchVideoHandler::WatchVideo)
        .Method("ReloadRewardedAd", &WatchVideoHandler::ReloadRewardedAd)
        .Method("VideoAdDidCompleted", &WatchVideoHandler::VideoAdDidCompleted);
}

void WatchVideoHandler::OnEnable() {
    if (RefreshAutomatically) {
        StartRoutine(RefreshEvery(RefreshRate, [this] { ReloadRewardedAd(); }));
    }
}

void WatchVideoHandler::WatchVideo() {
    // Cleared first, so that a press that ends without a network or a ready ad leaves it false.
    isAdAvailable = false;
    isInternetAvailable = AdInitializer::TestInternetReachability(true);
    if (!isInternetAvailable) {
        return;
    }
    if (AdInitializer::CanShowAppLovinAdIncentivized()) {
        // The reward may come after this button's scene is gone; it then has no receiver.
        engine::ComponentRef<WatchVideoHandler> self(this);
        AdInitializer::ShowAppLovinAdIncentivized([self] {
            if (WatchVideoHandler* handler = self.Get()) {
                handler->VideoAdDidCompleted();
            } else {
                engine::Log::Warning("A rewarded video ended after its button was gone");
            }
        });
        // True means that an ad was handed over to be shown, not that it was watched; the reward
        // comes only through the callback above.
        isAdAvailable = true;
        return;
    }
    AdInitializer::LoadAppLovinAdIncentivized();
    engine::Log::Debug("No Ad Available");
    AdInitializer::ShowWatchVideoAdNotAvailableDialogue();
}

void WatchVideoHandler::VideoAdDidCompleted() {
    engine::Log::Debug("Video Ad Completely Shown. WOW");
    OnVideoAdCompleted.Invoke();
}

void WatchVideoHandler::ReloadRewardedAd() {
    isAdAvailable = RefreshAvailability(UI.Get(), isInternetAvailable);
}

// The network result is written through the reference into the calling button's own flag. Without
// a network the ad is not queried, no load is requested and the UI object is hidden.
bool WatchVideoHandler::RefreshAvailability(engine::SceneObject* ui, bool& isInternetAvailable) {
    bool available = false;
    isInternetAvailable = AdInitializer::TestInternetReachability(false);
    if (isInternetAvailable) {
        available = AdInitializer::CanShowAppLovinAdIncentivized();
        if (!available) {
            // Requested again on each refresh that finds no ad ready, so a RefreshRate of 1 asks
            // about once a second.
            AdInitializer::LoadAppLovinAdIncentivized();
        }
    }
    // Without a UI object the result is still returned, so the caller's flag stays current.
    if (ui) {
        ui->SetActive(available);
    }
    return available;
}

engine::Routine WatchVideoHandler::RefreshEvery(float seconds, std::function<void()> refresh) {
    // The callback is moved into the step, so the routine owns it after this function returns.
    return engine::Routine().Loop([seconds, refresh = std::move(refresh)] {
        refresh();
        // The refresh comes before the wait, so the first one is not delayed. A rate of 0 or less
        // gives exactly one refresh instead of a loop with no pause.
        return seconds > 0.0f ? engine::Wait::RealSeconds(seconds) : engine::Wait::Done();
    });
}

}  // namespace game
