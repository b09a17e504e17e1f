#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace game {

// The figures of one vehicle of the framework garage: five bar values, the drive
// train and the name. On create `totalPoints` becomes the sum of the five values,
// truncated toward zero.
class VehicleSpecifications : public engine::Component {
    CROPLINE_COMPONENT(VehicleSpecifications, engine::Component)
public:
    float Speed = 0.0f;
    float Brakes = 0.0f;
    float Power = 0.0f;
    float Acceleration = 0.0f;
    float Nos = 0.0f;
    std::string DriveTerrain;
    std::string Name;
    std::int32_t totalPoints = 0;

    static std::int32_t TotalPoints(float speed, float acceleration, float power, float brakes,
                                    float nos);

    static void Bind(engine::TypeBuilder<VehicleSpecifications>& t);

protected:
    void Awake() override;
};

}  // namespace game
