#pragma once

#include <functional>

namespace engine {

// The platform's app-tracking consent request. Only iOS asks the player; on this platform
// there is nothing to ask, so the status is NotRequired and a request answers at once.
class TrackingConsent {
public:
    enum class Status { NotRequired, NotDetermined, Denied, Authorized };

    static Status Current() { return Status::NotRequired; }
    static void Request(const std::function<void(Status)>& done) {
        if (done) {
            done(Current());
        }
    }
};

}  // namespace engine
