/*
 * Offers a rewarded video that pays coins. A press tests the network, then either shows a ready ad
 * or requests a load and tells the player that none is available. The payout is left to
 * AdInitializer, so no coins are added here. The refresh borrows its repeating routine and its
 * availability test from WatchVideoHandler and writes the same two flags as a press.
 */
#include "game/rewards/WatchVideoGetCoins.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/ads/AdInitializer.h"
#include "game/ads/AdText.h"
#include "game/rewards/WatchVideoHandler.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(WatchVideoGetCoins)

void WatchVideoGetCoins::Bind(engine::TypeBuilder<WatchVideoGetCoins>& t) {
    t.Field("UI", &WatchVideoGetCoins::UI)
        .Field("RefreshRate", &WatchVideoGetCoins::RefreshRate)
        .Field("RefreshAutomatically", &WatchVideoGetCoins::RefreshAutomatically)
        .Field("isAdAvailable", &WatchVideoGetCoins::isAdAvailable)
        .Field("isInternetAvailable", &WatchVideoGetCoins::isInternetAvailable)
        .Method("WatchVideoAndGetCoins", &WatchVideoGetCoins::WatchVideoAndGetCoins)
        .Method("ReloadRewardedAd", &WatchVideoGetCoins::ReloadRewardedAd);
}

void WatchVideoGetCoins::OnEnable() {
    if (RefreshAutomatically) {
        // RefreshRate is read once here, so changing it later does not affect a routine already
        // running.
        StartRoutine(WatchVideoHandler::RefreshEvery(RefreshRate, [this] { ReloadRewardedAd(); }));
    }
}

void WatchVideoGetCoins::WatchVideoAndGetCoins() {
    isAdAvailable = false;
    isInternetAvailable = AdInitializer::TestInternetReachability(true);
    if (isInternetAvailable) {
        isAdAvailable = AdInitializer::CanShowAppLovinAdIncentivized();
        if (isAdAvailable) {
            AdInitializer::ShowAppLovinAdIncentivizedGetCoins();
        } else {
            // This only requests a load: isAdAvailable stays false, so the press still ends in the
            // no-video dialogue, and an ad loaded by then can be shown on a later press.
            AdInitializer::LoadAppLovinAdIncentivized();
        }
        engine::Log::Debug(std::string(" Ad Available : ") + adtext::Bool(isAdAvailable));
        if (!isAdAvailable) {
            AdInitializer::ShowWatchVideoAdNotAvailableDialogue();
        }
    }
    engine::Log::Debug(std::string("Trying to show rewarded add") + adtext::Bool(isAdAvailable));
}

void WatchVideoGetCoins::ReloadRewardedAd() {
    isAdAvailable = WatchVideoHandler::RefreshAvailability(UI.Get(), isInternetAvailable);
    engine::Log::Debug(std::string("Can show rewarded add") + adtext::Bool(isAdAvailable));
}

}  // namespace game
