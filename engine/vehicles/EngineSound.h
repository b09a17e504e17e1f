#pragma once

#include "engine/core/Component.h"

namespace engine {

// Makes the engine's loop (the AudioSource on the same object) follow the vehicle (the
// VehicleController there): its pitch rises with speed and with the throttle, its volume
// with the throttle, both easing to the new value rather than jumping; a parked vehicle
// (no control) ticks over quietly at idle. The source's own volume, read at the start, is
// the loudest it gets.
class EngineSound : public Component {
    CROPLINE_COMPONENT(EngineSound, Component)
public:
    float idlePitch = 0.8f;
    float topPitch = 1.5f;       // at full speed with the throttle down
    float idleVolume = 0.45f;    // of the source's own volume, while idling
    float parkedVolume = 0.25f;  // of the source's own volume, with no one driving
    float response = 4.0f;       // per second: how fast pitch and volume follow

    // What the sound aims for now, from the vehicle's speed and pedals.
    float TargetPitch() const;
    float TargetVolume() const;

    static void Bind(TypeBuilder<EngineSound>& t);

protected:
    void Start() override;
    void Update() override;

private:
    float fullVolume_ = -1.0f;
};

}  // namespace engine
