#pragma once

#include "engine/core/Component.h"

namespace game {

// Unlocks a vehicle of the framework garage by number: stores 1 under "Vehicle" followed
// by the number (the ownership key of a lock whose prefix is "Vehicle").
class UnlockVehicle : public engine::Component {
    CROPLINE_COMPONENT(UnlockVehicle, engine::Component)
public:
    void UnlockVehicleWithVehicleID(int levelIndex);

    static void Bind(engine::TypeBuilder<UnlockVehicle>& t);
};

}  // namespace game
