/*
 * Turns ad error codes into fixed names that match the enumerators' spelling, as string literals
 * the caller need not free.
 */
#include "engine/platform/ads/AdError.h"

namespace engine {

const char* AdErrorCodeName(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::Unspecified:
            return "Unspecified";
        case AdErrorCode::NoFill:
            return "NoFill";
        case AdErrorCode::InvalidAdUnitId:
            return "InvalidAdUnitId";
        case AdErrorCode::SdkNotInitialized:
            return "SdkNotInitialized";
        case AdErrorCode::BannerNotCreated:
            return "BannerNotCreated";
        case AdErrorCode::FullscreenAdNotReady:
            return "FullscreenAdNotReady";
        case AdErrorCode::FullscreenAdAlreadyShowing:
            return "FullscreenAdAlreadyShowing";
        case AdErrorCode::AdDisplayFailed:
            return "AdDisplayFailed";
    }
    // With no default case, compilers can warn about an unnamed new code; values outside the enum
    // end here.
    return "Unspecified";
}

}  // namespace engine
