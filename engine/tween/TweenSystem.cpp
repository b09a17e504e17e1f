#include "engine/tween/TweenSystem.h"

#include "engine/core/FrameOrder.h"
#include "engine/core/SystemRegistry.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace engine {

TweenSystem::TweenSystem() = default;

// Tweens hold callbacks into the world's components; they do not outlive the host.
TweenSystem::~TweenSystem() {
    Tween::StopAll();
}

void TweenSystem::AfterUpdate() {
    Tween::Advance(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

CROPLINE_REGISTER_SYSTEM(TweenSystem, "tween", engine::frame_order::kTweenSystem, false)

}  // namespace engine
