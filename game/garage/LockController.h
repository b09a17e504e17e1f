#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/base/StoredKeys.h"

namespace game {

// The lock of one vehicle of the game's garage. The vehicle is owned when 1 is stored under
// `prefix` followed by `id`; a vehicle whose price is 0 or less is owned from its first
// display. Each time its object is shown it refreshes the price text and shows the lock
// icon exactly while the vehicle is locked.
class LockController : public engine::Component {
    CROPLINE_COMPONENT(LockController, engine::Component)
public:
    std::int32_t price = 0;
    engine::ComponentRef<engine::Text> priceText;
    engine::ObjectHandle lockImage;
    bool islocked = true;
    std::string prefix;
    std::int32_t id = 0;
    std::int32_t totalCoins = 0;  // the balance last read

    // Takes the price from the balance (never below 0), stores ownership and unlocks. The
    // caller checks the balance first.
    void Purchase();
    // Reads ownership from the store into `islocked` (storing it first for a free vehicle)
    // without touching the display; true when owned.
    bool RefreshLockState();

    ComposedIntKey OwnershipKey() const { return StoredKeys::OwnedVehicle(prefix, id); }

    static void Bind(engine::TypeBuilder<LockController>& t);

protected:
    void OnEnable() override;
};

}  // namespace game
