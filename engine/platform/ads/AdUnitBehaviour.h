#pragma once

#include <optional>

namespace engine {

// How the ad networks behind one ad unit behave, and what the scripted user does with its
// ads. All times are real seconds: ads run while the game's time scale is tiny.
struct AdUnitBehaviour {
    bool fill = true;           // a load finds an ad (else it fails with NoFill)
    float loadSeconds = 1.0f;   // from the load request to its loaded or load-failed event
    bool displayFails = false;  // a show of a loaded ad reports display failed instead
    float adSeconds = 5.0f;     // length of a full-screen ad: its countdown
    // Scripted user: stays to the end of the countdown (a rewarded ad then pays) and presses
    // close `closeAfterSeconds` later; otherwise presses close `closeAfterSeconds` after the
    // ad opened, or as soon as the close button appears. A negative value never closes.
    bool watchToEnd = true;
    float closeAfterSeconds = 0.5f;
    bool clicks = false;  // scripted user clicks the ad (and a banner) once it is displayed
};

// Some fields of a behaviour, laid over another: the per-unit entries of the behaviour file.
struct AdUnitBehaviourPatch {
    std::optional<bool> fill;
    std::optional<float> loadSeconds;
    std::optional<bool> displayFails;
    std::optional<float> adSeconds;
    std::optional<bool> watchToEnd;
    std::optional<float> closeAfterSeconds;
    std::optional<bool> clicks;

    static AdUnitBehaviourPatch Whole(const AdUnitBehaviour& b) {
        return {b.fill,       b.loadSeconds,       b.displayFails, b.adSeconds,
                b.watchToEnd, b.closeAfterSeconds, b.clicks};
    }
    void ApplyTo(AdUnitBehaviour& b) const {
        b.fill = fill.value_or(b.fill);
        b.loadSeconds = loadSeconds.value_or(b.loadSeconds);
        b.displayFails = displayFails.value_or(b.displayFails);
        b.adSeconds = adSeconds.value_or(b.adSeconds);
        b.watchToEnd = watchToEnd.value_or(b.watchToEnd);
        b.closeAfterSeconds = closeAfterSeconds.value_or(b.closeAfterSeconds);
        b.clicks = clicks.value_or(b.clicks);
    }
};

}  // namespace engine
