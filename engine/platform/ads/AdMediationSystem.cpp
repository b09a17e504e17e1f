#include "engine/platform/ads/AdMediationSystem.h"

#include "engine/core/FrameOrder.h"
#include "engine/core/SystemRegistry.h"
#include "engine/input/Input.h"
#include "engine/platform/ads/AdMediationSdk.h"

namespace engine {

void AdMediationSystem::BeginFrame() {
    AdMediationSdk& sdk = AdMediationSdk::Instance();
    if (sdk.ShownAd() == nullptr) {
        return;
    }
    if (Input::BackPressed() || Input::GetButtonDown("Cancel")) {
        sdk.CloseAd();  // refused while the ad may not be closed yet: the player waits
    }
    Input::SwallowPresses();
}

void AdMediationSystem::AfterUpdate() {
    AdMediationSdk::Instance().Pump();
}

CROPLINE_REGISTER_SYSTEM(AdMediationSystem, "ads", engine::frame_order::kAdMediationSystem, false)

}  // namespace engine
