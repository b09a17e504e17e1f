/*
 * Each frame, works out one dust rate from the vehicle's ground contact and forward speed and
 * gives it to every emitter that has a particle system, starting or stopping it to match.
 */
#include "engine/vehicles/WheelDust.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vehicles/VehicleController.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(WheelDust)

void WheelDust::Bind(TypeBuilder<WheelDust>& t) {
    t.Field("emitters", &WheelDust::emitters)
        .Field("minSpeed", &WheelDust::minSpeed)
        .Field("fullSpeed", &WheelDust::fullSpeed)
        .Field("ratePerEmitter", &WheelDust::ratePerEmitter);
}

float WheelDust::Rate() const {
    const auto* v = Owner().GetComponent<VehicleController>();
    if (!v || v->WheelsOnGround() == 0) {
        return 0.0f;
    }
    const float speed = std::fabs(v->ForwardSpeed());
    if (speed < minSpeed) {
        return 0.0f;
    }
    const float span = std::max(fullSpeed - minSpeed, 0.1f);
    // With the defaults, 3 km/h gives the floor of 0.15, or 2.1 particles a second, 11.5 gives 7,
    // and 20 or more gives 14. The minimum span above avoids dividing by zero when both speeds are
    // equal.
    return ratePerEmitter * std::clamp((speed - minSpeed) / span, 0.15f, 1.0f);
}

void WheelDust::Update() {
    const float rate = Rate();
    for (const ObjectHandle& h : emitters) {
        SceneObject* o = h.Get();
        auto* p = o ? o->GetComponent<ParticleSystem>() : nullptr;
        if (!p) {
            continue;
        }
        p->emissionRate = rate;
        // Play and Stop are called only on a change of state.
        if (rate > 0.0f && !p->IsPlaying()) {
            p->Play();
        } else if (rate == 0.0f && p->IsPlaying()) {
            p->Stop();
        }
    }
}

}  // namespace engine
