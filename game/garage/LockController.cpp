/*
 * Keeps a vehicle's ownership in the preference store, with islocked and totalCoins as copies for
 * display and callers. OnEnable refreshes the copies before drawing from them, while Purchase
 * changes store, copies and icon together.
 */
#include "game/garage/LockController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/PreferenceStore.h"
#include "game/base/MenuObjects.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(LockController)

void LockController::Bind(engine::TypeBuilder<LockController>& t) {
    t.Field("price", &LockController::price)
        .Field("priceText", &LockController::priceText)
        .Field("lockImage", &LockController::lockImage)
        .Field("islocked", &LockController::islocked)
        .Field("prefix", &LockController::prefix)
        .Field("id", &LockController::id)
        .Field("totalCoins", &LockController::totalCoins)
        .Method("Purchase", &LockController::Purchase)
        .Method("RefreshLockState", &LockController::RefreshLockState);
}

bool LockController::RefreshLockState() {
    totalCoins = StoredKeys::Get(StoredKeys::TotalCoins);
    // Written before the read below, so a free vehicle is found owned on its very first refresh.
    if (price <= 0) {
        StoredKeys::Set(OwnershipKey(), 1);
    }
    islocked = StoredKeys::Get(OwnershipKey()) == 0;
    return !islocked;
}

void LockController::OnEnable() {
    RefreshLockState();
    menu::SetText(priceText, std::to_string(price));
    menu::SetShown(lockImage, islocked);
}

void LockController::Purchase() {
    // The balance is read afresh rather than taken from totalCoins, which may be out of date. A
    // balance of 50 and a price of 80 leave 0, not -30.
    const std::int32_t balance = std::max(0, StoredKeys::Get(StoredKeys::TotalCoins) - price);
    StoredKeys::Set(StoredKeys::TotalCoins, balance);
    totalCoins = balance;
    engine::Log::Debug("prefix " + prefix + " id " + std::to_string(id));
    StoredKeys::Set(OwnershipKey(), 1);
    // Committed after both writes, so the payment and the ownership go out together.
    engine::PreferenceStore::CommitProgress();
    islocked = false;
    menu::SetShown(lockImage, false);
}

}  // namespace game
