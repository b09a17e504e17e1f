#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "game/base/StoredKeys.h"

namespace game {

class MainMenuGarage;

// One of the two vehicle lists of the game's garage, and its button: pressing it shows this
// list in the garage at the stored choice of the list. TractorSelection and
// HarvesterSelection are this list with their stored choice and the other list.
class GarageVehicleList : public engine::Component {
    CROPLINE_COMPONENT(GarageVehicleList, engine::Component)
public:
    std::vector<engine::ObjectHandle> Vehicles;  // in list order, each with a LockController
    engine::ComponentRef<MainMenuGarage> vehicleSelection;

    void HideAll();
    // Whether the list's vehicle at `index` is owned; false outside the list.
    bool IsOwned(int index) const;

    // "SelectedTractor" or "SelectedHarvester".
    virtual const IntKey& SelectionKey() const = 0;
    virtual bool IsTractorList() const = 0;
    virtual GarageVehicleList* OtherList() const = 0;

    static void Bind(engine::TypeBuilder<GarageVehicleList>& t);

protected:
    // The list button: while the other list is shown its shown vehicle, when owned, becomes
    // that list's stored choice; then this list is shown at its own stored choice, the
    // other list's vehicles are hidden and the highlight frames follow.
    void ShowInGarage();
};

}  // namespace game
