/*
 * Marks a vehicle as owned in the stored keys without reading or charging the coin balance, then
 * commits the change.
 */
#include "game/garage/UnlockVehicle.h"

#include "engine/io/PreferenceStore.h"
#include "game/base/StoredKeys.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(UnlockVehicle)

void UnlockVehicle::Bind(engine::TypeBuilder<UnlockVehicle>& t) {
    t.Method("UnlockVehicleWithVehicleID", &UnlockVehicle::UnlockVehicleWithVehicleID);
}

void UnlockVehicle::UnlockVehicleWithVehicleID(int levelIndex) {
    StoredKeys::Set(StoredKeys::Vehicle(levelIndex), 1);
    // Must follow the write above, so that the commit includes the new flag.
    engine::PreferenceStore::CommitProgress();
}

}  // namespace game
