/*
 * Runs the ad SDK's Pump from the engine's after-update step and registers the system under "ads".
 */
#include "engine/platform/ads/AdMediationSystem.h"

#include "engine/core/SystemRegistry.h"
#include "engine/platform/ads/AdMediationSdk.h"

namespace engine {

void AdMediationSystem::AfterUpdate() {
    AdMediationSdk::Instance().Pump();
}

CROPLINE_REGISTER_SYSTEM(AdMediationSystem, "ads", 900, false)

}  // namespace engine
