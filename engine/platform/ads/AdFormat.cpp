/*
 * Gives each ad format its fixed lower-camel-case name as a string literal.
 */
#include "engine/platform/ads/AdFormat.h"

namespace engine {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::RewardedInterstitial:
            return "rewardedInterstitial";
        case AdFormat::AppOpen:
            return "appOpen";
        case AdFormat::Banner:
            return "banner";
    }
    // Reached only by a value outside the enum, which is named like Interstitial.
    return "interstitial";
}

}  // namespace engine
