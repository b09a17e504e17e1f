#pragma once

#include "engine/core/ComponentRef.h"
#include "game/garage/GarageVehicleList.h"

namespace game {

class HarvesterSelection;

// The tractor list of the game's garage and its button; its choice is "SelectedTractor".
class TractorSelection : public GarageVehicleList {
    CROPLINE_COMPONENT(TractorSelection, GarageVehicleList)
public:
    engine::ComponentRef<HarvesterSelection> harvester;  // the other list

    void TractorSelectionButtonClick() { ShowInGarage(); }

    const IntKey& SelectionKey() const override { return StoredKeys::SelectedTractor; }
    bool IsTractorList() const override { return true; }
    GarageVehicleList* OtherList() const override;

    static void Bind(engine::TypeBuilder<TractorSelection>& t);
};

}  // namespace game
