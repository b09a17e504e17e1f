/*
 * Maps each ad unit state to a fixed name for display; a value outside the enum reads as "Idle".
 */
#include "engine/platform/ads/AdPresenter.h"

namespace engine {

const char* AdUnitStateName(AdUnitState state) {
    switch (state) {
        case AdUnitState::Idle:
            return "Idle";
        case AdUnitState::Loading:
            return "Loading";
        case AdUnitState::Ready:
            return "Ready";
        case AdUnitState::Showing:
            return "Showing";
    }
    return "Idle";
}

}  // namespace engine
