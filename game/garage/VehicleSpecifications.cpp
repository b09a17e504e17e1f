/*
 * Adds a vehicle's five figures into one whole number as the component is created; a figure
 * changed later does not update the total by itself.
 */
#include "game/garage/VehicleSpecifications.h"

#include <cmath>
#include <limits>

namespace game {

CROPLINE_REGISTER_COMPONENT(VehicleSpecifications)

void VehicleSpecifications::Bind(engine::TypeBuilder<VehicleSpecifications>& t) {
    using V = VehicleSpecifications;
    t.Field("Speed", &V::Speed)
        .Field("Brakes", &V::Brakes)
        .Field("Power", &V::Power)
        .Field("Acceleration", &V::Acceleration)
        .Field("Nos", &V::Nos)
        .Field("DriveTerrain", &V::DriveTerrain)
        .Field("Name", &V::Name)
        .Field("totalPoints", &V::totalPoints);
}

std::int32_t VehicleSpecifications::TotalPoints(float speed, float acceleration, float power,
                                                float brakes, float nos) {
    const float sum = speed + acceleration + power + brakes + nos;
    // Values beyond the integer range (or not a number) have no meaningful total.
    if (!std::isfinite(sum) || std::fabs(sum) >= 2147483520.0f) {
        return 0;
    }
    // Figures of 80.5, 70.25, 60, 50 and 40 sum to 300.75 and give 300.
    return static_cast<std::int32_t>(sum);
}

void VehicleSpecifications::Awake() {
    totalPoints = TotalPoints(Speed, Acceleration, Power, Brakes, Nos);
}

}  // namespace game
