/*
 * Drives the AudioSource's pitch and volume from the vehicle on the same object. Each Update asks
 * TargetPitch and TargetVolume for their aims and moves the source part of the way there. The
 * source's starting volume is kept as the full level that the volume aim scales.
 */
#include "engine/vehicles/EngineSound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/vehicles/VehicleController.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(EngineSound)

void EngineSound::Bind(TypeBuilder<EngineSound>& t) {
    t.Field("idlePitch", &EngineSound::idlePitch)
        .Field("topPitch", &EngineSound::topPitch)
        .Field("idleVolume", &EngineSound::idleVolume)
        .Field("parkedVolume", &EngineSound::parkedVolume)
        .Field("response", &EngineSound::response);
}

void EngineSound::Start() {
    if (auto* source = Owner().GetComponent<AudioSource>()) {
        fullVolume_ = source->volume;
    }
}

float EngineSound::TargetPitch() const {
    const auto* v = Owner().GetComponent<VehicleController>();
    if (!v || !v->IsControlEnabled()) {
        return idlePitch;
    }
    // At least 1, so a maxSpeed of zero cannot cause a division by zero.
    const float top = std::max(v->maxSpeed, 1.0f);
    const float speed = std::clamp(std::fabs(v->ForwardSpeed()) / top, 0.0f, 1.0f);
    // Braking at a standstill drives backwards: that pedal works the engine too.
    float pedal = v->ThrottleInput();
    if (v->ForwardSpeed() < 1.0f) {
        pedal = std::max(pedal, v->BrakeInput());
    }
    pedal = std::clamp(pedal, 0.0f, 1.0f);
    // Half speed at full throttle: 0.35 + 0.3 = 0.65, so the default pitches give 0.8 + 0.7 × 0.65
    // = 1.255.
    return idlePitch + (topPitch - idlePitch) * std::clamp(0.7f * speed + 0.3f * pedal, 0.0f, 1.0f);
}

float EngineSound::TargetVolume() const {
    const auto* v = Owner().GetComponent<VehicleController>();
    if (!v || !v->IsControlEnabled()) {
        return parkedVolume;
    }
    const float top = std::max(v->maxSpeed, 1.0f);
    const float speed = std::clamp(std::fabs(v->ForwardSpeed()) / top, 0.0f, 1.0f);
    // The brake pedal is left out here, so reversing on it raises the volume through speed alone.
    const float pedal = std::clamp(v->ThrottleInput(), 0.0f, 1.0f);
    return idleVolume + (1.0f - idleVolume) * std::clamp(0.6f * pedal + 0.4f * speed, 0.0f, 1.0f);
}

void EngineSound::Update() {
    auto* source = Owner().GetComponent<AudioSource>();
    if (!source) {
        return;
    }
    // Negative means not read yet, as when Start found no source. Read it before the easing below
    // changes the volume, or the eased value would become the full level.
    if (fullVolume_ < 0.0f) {
        fullVolume_ = source->volume;
    }
    const float blend = 1.0f - std::exp(-response * Time::DeltaTime());
    source->pitch += (TargetPitch() - source->pitch) * blend;
    source->volume += (TargetVolume() * fullVolume_ - source->volume) * blend;
}

}  // namespace engine
