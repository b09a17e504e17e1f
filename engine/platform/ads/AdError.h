#pragma once

#include <string>

namespace engine {

// Why an ad did not load or did not display. The names are what an adapter writes into
// its log lines, so they are stable.
enum class AdErrorCode {
    Unspecified,
    NoFill,                      // the networks had no ad for the unit
    InvalidAdUnitId,             // the unit id is not a 16-digit lower-case hexadecimal id
    SdkNotInitialized,           // the request came before the SDK reported initialised
    BannerNotCreated,            // a banner request for a unit without a created banner
    FullscreenAdNotReady,        // show without a loaded ad
    FullscreenAdAlreadyShowing,  // show while another full-screen ad is on screen
    AdDisplayFailed,             // the loaded ad could not be displayed
};

const char* AdErrorCodeName(AdErrorCode code);

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

}  // namespace engine
