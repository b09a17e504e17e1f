/*
 * Switches one shared MainMenuGarage between two vehicle lists. ShowInGarage first stores the
 * other list's shown vehicle if it is owned, then gives the garage this list, its stored index and
 * the selection flags, and has it refresh. The order matters, because the garage's index and flags
 * still describe the other list until they are overwritten.
 */
#include "game/garage/GarageVehicleList.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/garage/LockController.h"
#include "game/garage/MainMenuGarage.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(GarageVehicleList)

void GarageVehicleList::Bind(engine::TypeBuilder<GarageVehicleList>& t) {
    t.Field("Vehicles", &GarageVehicleList::Vehicles)
        .Field("vehicleSelection", &GarageVehicleList::vehicleSelection)
        .Method("HideAll", &GarageVehicleList::HideAll);
}

void GarageVehicleList::HideAll() {
    for (const engine::ObjectHandle& vehicle : Vehicles) {
        engine::SetShown(vehicle, false);
    }
}

// A missing vehicle or lock counts as not owned. RefreshLockState stores ownership for a free
// vehicle, so this query can write to the store.
bool GarageVehicleList::IsOwned(int index) const {
    if (index < 0 || index >= static_cast<int>(Vehicles.size())) {
        return false;
    }
    engine::SceneObject* vehicle = Vehicles[static_cast<std::size_t>(index)].Get();
    LockController* lock = vehicle ? vehicle->GetComponent<LockController>() : nullptr;
    return lock && lock->RefreshLockState();
}

void GarageVehicleList::ShowInGarage() {
    MainMenuGarage* garage = vehicleSelection.Get();
    if (!garage) {
        return;
    }
    GarageVehicleList* other = OtherList();
    // Only a vehicle the player was looking at in the other list is taken as its choice: on
    // the garage's first opening no list is shown yet, and the stored choice must stay.
    const bool otherShown =
        IsTractorList() ? garage->isHarvesterSelection : garage->isTractorSelection;
    if (other && otherShown && other->IsOwned(garage->VehicleIndex)) {
        StoredKeys::Set(other->SelectionKey(), garage->VehicleIndex);
    }
    // An empty list gives 0, since std::clamp needs an upper bound no lower than the lower one.
    // With three vehicles a stored 7 becomes 2.
    const int last = std::max(0, static_cast<int>(Vehicles.size()) - 1);
    garage->VehicleIndex = std::clamp(StoredKeys::Get(SelectionKey()), 0, last);
    garage->isTractorSelection = IsTractorList();
    garage->isHarvesterSelection = !IsTractorList();
    if (other) {
        other->HideAll();
    }
    garage->Vehicles = Vehicles;
    garage->VehicleDisplay();
    garage->RefreshArrows();
    garage->initHover();
}

}  // namespace game
