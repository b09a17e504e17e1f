#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/ads/AdFormat.h"
#include "engine/platform/ads/AdUnitBehaviour.h"

namespace engine {

// Behaviour of the ad mediation SDK: the defaults of each format and overrides per ad unit.
//
// The behaviour file (JSON, packaged as the text asset "AdMediationSdk"):
//   { "initializeSeconds": 0.5, "scriptedUser": true,
//     "formats": { "interstitial": { "fill": true, "loadSeconds": 2, "adSeconds": 5 }, ... },
//     "units": { "0123456789abcdef": { "fill": false } } }
// Format names: interstitial, rewarded, rewardedInterstitial, appOpen, banner. Behaviour keys:
// fill, loadSeconds, displayFails, adSeconds, watchToEnd, closeAfterSeconds, clicks. Every key
// is optional; a unit entry changes only the keys it names, over its format's defaults.
struct AdMediationConfig {
    float initializeSeconds = 0.5f;  // from Initialize to the initialised event
    // Whether the scripted user acts on shown ads when no presenter with a person is attached.
    bool scriptedUser = true;
    std::array<AdUnitBehaviour, kAdFormatCount> formats = DefaultFormats();
    std::map<std::string, AdUnitBehaviourPatch, std::less<>> units;

    AdUnitBehaviour BehaviourFor(AdFormat format, std::string_view adUnitId) const;
    AdUnitBehaviour& Format(AdFormat format) { return formats[static_cast<std::size_t>(format)]; }

    // Reads a behaviour file. On a problem returns false and `error` names the file and the
    // place ("file: line 3: formats.rewarded.fill: expected true or false").
    static bool FromJson(std::string_view text, const std::string& file, AdMediationConfig& out,
                         std::string& error);

    // Rewarded videos last 15 s, other full-screen ads 5 s; everything fills after 1 s.
    static std::array<AdUnitBehaviour, kAdFormatCount> DefaultFormats();
};

}  // namespace engine
