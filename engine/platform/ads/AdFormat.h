#pragma once

#include <cstddef>

namespace engine {

// The ad formats of the ad mediation SDK. Full-screen formats are everything but Banner.
enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner };

inline constexpr std::size_t kAdFormatCount = 5;

// "interstitial", "rewarded", "rewardedInterstitial", "appOpen", "banner": the names the
// behaviour file uses.
const char* AdFormatName(AdFormat format);

// Rewarded formats grant a reward when the ad is watched to its end.
constexpr bool IsRewardedFormat(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

}  // namespace engine
