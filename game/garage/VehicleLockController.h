#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/base/StoredKeys.h"

namespace game {

// The lock of one vehicle of the framework garage: owned when 1 is stored under `prefix`
// followed by `id`. On create and on every enable it reads the flag: owned unlocks; else a
// priced vehicle is locked, and a free one keeps the lock state set on it.
class VehicleLockController : public engine::Component {
    CROPLINE_COMPONENT(VehicleLockController, engine::Component)
public:
    std::int32_t price = 0;
    bool islocked = true;
    std::int32_t id = 0;
    std::string prefix;
    std::int32_t totalCoins = 0;

    // Takes the price from the balance (the caller checks it first), stores ownership.
    void Purchase();
    void Unlock();

    ComposedIntKey OwnershipKey() const { return StoredKeys::OwnedVehicle(prefix, id); }

    static void Bind(engine::TypeBuilder<VehicleLockController>& t);

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
