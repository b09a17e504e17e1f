#include "engine/platform/ads/AdMediationSystem.h"

#include "engine/core/FrameOrder.h"
#include "engine/core/SystemRegistry.h"
#include "engine/platform/ads/AdMediationSdk.h"

namespace engine {

void AdMediationSystem::AfterUpdate() {
    AdMediationSdk::Instance().Pump();
}

CROPLINE_REGISTER_SYSTEM(AdMediationSystem, "ads", engine::frame_order::kAdMediationSystem, false)

}  // namespace engine
