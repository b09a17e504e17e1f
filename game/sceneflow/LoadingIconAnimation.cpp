/*
 * Animates an icon from its own running angle and clock, not by reading the transform back each
 * frame. Awake records the starting scale and z angle; Update advances the two counters and writes
 * the results, so the pulse cannot build up on itself.
 */
#include "game/sceneflow/LoadingIconAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(LoadingIconAnimation)

void LoadingIconAnimation::Bind(engine::TypeBuilder<LoadingIconAnimation>& t) {
    t.Field("SpinSpeed", &LoadingIconAnimation::SpinSpeed)
        .Field("PulseAmplitude", &LoadingIconAnimation::PulseAmplitude)
        .Field("PulsePeriod", &LoadingIconAnimation::PulsePeriod)
        .Field("PhaseOffset", &LoadingIconAnimation::PhaseOffset);
}

void LoadingIconAnimation::Awake() {
    baseScale_ = GetTransform().LocalScale();
    angle_ = GetTransform().LocalEulerAngles().z;
}

void LoadingIconAnimation::Update() {
    const float dt = engine::Time::UnscaledDeltaTime();
    engine::Transform& t = GetTransform();
    if (SpinSpeed != 0.0f) {
        // The wrap keeps the angle small, and with it precise, over a long load: 350 plus 20
        // becomes 10.
        angle_ = std::fmod(angle_ + SpinSpeed * dt, 360.0f);
        t.SetLocalEulerAngles({0.0f, 0.0f, angle_});
    }
    if (PulseAmplitude != 0.0f && PulsePeriod > 0.0f) {
        clock_ += static_cast<double>(dt);
        // With a period of 2, no offset and the clock at 0.5, the phase is 0.25 and the swell 0.5;
        // an amplitude of 0.2 then gives 1.1 times the base scale.
        const double phase = (clock_ + PhaseOffset) / PulsePeriod;
        // 0 → 1 → 0 once per period: a swell, never a shrink below the designed size.
        const auto swell = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * phase));
        t.SetLocalScale(baseScale_ * (1.0f + PulseAmplitude * swell));
    }
}

}  // namespace game
