#pragma once

#include "engine/core/TypeBuilder.h"
#include "engine/core/math/Vector3.h"

namespace engine {

// One wheel of a VehicleController: where its suspension meets the chassis (in the vehicle
// object's local space, +Z forward), how it hangs and rolls, what it does, and the model
// that shows it. `steer` scales the steering angle: 1 for front-wheel steering, -1 for the
// rear wheels of a harvester, 0 for none.
struct VehicleWheel {
    CROPLINE_RECORD(VehicleWheel)

    Vector3 position;
    float radius = 0.4f;
    float suspensionRestLength = 0.3f;
    float steer = 0.0f;
    bool motor = false;
    bool brake = true;
    bool handbrake = false;
    ObjectHandle visual;

    static void Bind(TypeBuilder<VehicleWheel>& t);
};

}  // namespace engine
