/*
 * Owns the shared handler, made on first access, whose check sends the tracking-consent request
 * when the platform needs one.
 */
#include "game/appservices/iOSATTHandler.h"

#include <memory>

#include "engine/platform/consent/TrackingConsent.h"

namespace game {
namespace {

std::unique_ptr<iOSATTHandler>& Shared() {
    static std::unique_ptr<iOSATTHandler> shared;
    return shared;
}

}  // namespace

iOSATTHandler& iOSATTHandler::Instance() {
    std::unique_ptr<iOSATTHandler>& shared = Shared();
    if (!shared) {
        shared.reset(new iOSATTHandler());
    }
    return *shared;
}

bool iOSATTHandler::Exists() {
    return Shared() != nullptr;
}

void iOSATTHandler::ResetInstance() {
    Shared().reset();
}

void iOSATTHandler::AppTrackingTransparencyCheckiOS() {
    using engine::TrackingConsent;
    if (TrackingConsent::Current() == TrackingConsent::Status::NotRequired) {
        return;  // nothing to ask on this platform
    }
    // The status is ignored, so the flag records that an answer arrived, not that consent was
    // given. The callback looks the handler up again instead of keeping `this`, which
    // ResetInstance could have destroyed.
    TrackingConsent::Request(
        [](TrackingConsent::Status) { Instance().AppTrackingTransparencyChecked = true; });
}

}  // namespace game
