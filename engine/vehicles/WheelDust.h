#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Dust thrown up behind a vehicle's tyres: each particle system of `emitters` emits in
// proportion to the vehicle's speed (the VehicleController on the same object) while its
// wheels are on the ground, from `minSpeed` up to `ratePerEmitter` particles a second at
// `fullSpeed`; standing, or in the air, no dust.
class WheelDust : public Component {
    CROPLINE_COMPONENT(WheelDust, Component)
public:
    std::vector<ObjectHandle> emitters;
    float minSpeed = 3.0f;    // km/h
    float fullSpeed = 20.0f;  // km/h
    float ratePerEmitter = 14.0f;

    // Particles a second each emitter gives now.
    float Rate() const;

    static void Bind(TypeBuilder<WheelDust>& t);

protected:
    void Update() override;
};

}  // namespace engine
