/*
 * Registers each field of the wheel record with the type builder under its own member name; no
 * wheel behaviour is computed here.
 */
#include "engine/vehicles/VehicleWheel.h"

namespace engine {

void VehicleWheel::Bind(TypeBuilder<VehicleWheel>& t) {
    t.Field("position", &VehicleWheel::position)
        .Field("radius", &VehicleWheel::radius)
        .Field("suspensionRestLength", &VehicleWheel::suspensionRestLength)
        .Field("steer", &VehicleWheel::steer)
        .Field("motor", &VehicleWheel::motor)
        .Field("brake", &VehicleWheel::brake)
        .Field("handbrake", &VehicleWheel::handbrake)
        .Field("visual", &VehicleWheel::visual);
}

}  // namespace engine
