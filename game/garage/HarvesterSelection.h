#pragma once

#include "engine/core/ComponentRef.h"
#include "game/garage/GarageVehicleList.h"

namespace game {

class TractorSelection;

// The harvester list of the game's garage and its button; its choice is "SelectedHarvester".
class HarvesterSelection : public GarageVehicleList {
    CROPLINE_COMPONENT(HarvesterSelection, GarageVehicleList)
public:
    engine::ComponentRef<TractorSelection> tractor;  // the other list

    void HarvesterSelectionButtonClick() { ShowInGarage(); }

    const IntKey& SelectionKey() const override { return StoredKeys::SelectedHarvester; }
    bool IsTractorList() const override { return false; }
    GarageVehicleList* OtherList() const override;

    static void Bind(engine::TypeBuilder<HarvesterSelection>& t);
};

}  // namespace game
