#pragma once

#include <vector>

#include "game/ads/AdvertisementType.h"

namespace game {

// The interstitial failover through a failure stack, as the dispatcher walks it.
struct FailoverWalk {
    // The network tried after `failed`: the entry after the first occurrence of `failed`
    // (after the last entry comes the first); Vungle when `failed` is not in the stack.
    static AdvertisementType Next(const std::vector<AdvertisementType>& stack,
                                  AdvertisementType failed);

    // The networks a request that starts at `start` tries while no network has an ad, in
    // order, until it meets AppLovin (the only network that can show one), a NONE or IconAd
    // slot that ends the request, or a network it tried before (from there it goes round
    // without AppLovin until the failure limit ends it).
    static FailoverWalk From(const std::vector<AdvertisementType>& stack, AdvertisementType start);

    std::vector<AdvertisementType> tried;  // the last one is where the walk stopped
    bool reachesAppLovin = false;
    bool endsAtEmptySlot = false;  // stopped at NONE or IconAd
    bool goesRound = false;        // the last one was tried before
};

}  // namespace game
