/*
 * Works out a request's path without contacting a network: From records each network, tests the
 * stopping cases and otherwise asks Next for the follower.
 */
#include "game/ads/FailoverWalk.h"

#include <algorithm>

namespace game {

AdvertisementType FailoverWalk::Next(const std::vector<AdvertisementType>& stack,
                                     AdvertisementType failed) {
    for (std::size_t i = 0; i < stack.size(); ++i) {
        if (stack[i] == failed) {
            // The remainder wraps at the end: in a stack of 3, index 2 gives (2 + 1) % 3 = 0.
            return stack[(i + 1) % stack.size()];
        }
    }
    return AdvertisementType::Vungle;
}

FailoverWalk FailoverWalk::From(const std::vector<AdvertisementType>& stack,
                                AdvertisementType start) {
    FailoverWalk walk;
    AdvertisementType network = start;
    for (;;) {
        // Checked before the push, or each network would find itself and the walk would stop at
        // once.
        const bool seen =
            std::find(walk.tried.begin(), walk.tried.end(), network) != walk.tried.end();
        walk.tried.push_back(network);
        if (network == AdvertisementType::AppLovin) {
            walk.reachesAppLovin = true;
            return walk;
        }
        if (network == AdvertisementType::NONE || network == AdvertisementType::IconAd) {
            walk.endsAtEmptySlot = true;
            return walk;
        }
        if (seen) {
            walk.goesRound = true;
            return walk;
        }
        network = Next(stack, network);
    }
}

}  // namespace game
