/*
 * Keeps one vehicle's lock in step with its stored ownership flag. Awake and OnEnable both go
 * through Unlock, which reads the flag, while Purchase writes the balance and the flag, commits
 * them and clears the lock.
 */
#include "game/garage/VehicleLockController.h"

#include "engine/core/Log.h"
#include "engine/io/PreferenceStore.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(VehicleLockController)

void VehicleLockController::Bind(engine::TypeBuilder<VehicleLockController>& t) {
    t.Field("price", &VehicleLockController::price)
        .Field("islocked", &VehicleLockController::islocked)
        .Field("id", &VehicleLockController::id)
        .Field("prefix", &VehicleLockController::prefix)
        .Field("totalCoins", &VehicleLockController::totalCoins)
        .Method("Purchase", &VehicleLockController::Purchase)
        .Method("Unlock", &VehicleLockController::Unlock);
}

void VehicleLockController::Awake() {
    Unlock();
}

void VehicleLockController::OnEnable() {
    Unlock();
}

void VehicleLockController::Unlock() {
    // Only the exact value 1 means owned. With any other value, a price of 300 locks the vehicle,
    // and a price of 0 leaves islocked unchanged.
    if (StoredKeys::Get(OwnershipKey()) == 1) {
        islocked = false;
    } else if (price > 0) {
        islocked = true;
    }
}

void VehicleLockController::Purchase() {
    // With 1000 coins and a price of 300, 700 is stored. Nothing here stops the balance from going
    // below zero, hence the caller's check.
    StoredKeys::Set(StoredKeys::TotalCoins, StoredKeys::Get(StoredKeys::TotalCoins) - price);
    totalCoins = StoredKeys::Get(StoredKeys::TotalCoins);
    StoredKeys::Set(OwnershipKey(), 1);
    // Comes after both writes, so the charge and the ownership are committed together.
    engine::PreferenceStore::CommitProgress();
    engine::Log::Debug("Vehicle Lock Controller ... " + prefix + std::to_string(id));
    // Set directly, so a caller can refresh its display at once without waiting for the next
    // enable.
    islocked = false;
}

}  // namespace game
