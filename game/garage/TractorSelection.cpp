/*
 * Registers the tractor list with the engine and connects it to the harvester list that shares the
 * garage.
 */
#include "game/garage/TractorSelection.h"

#include "game/garage/HarvesterSelection.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(TractorSelection)

void TractorSelection::Bind(engine::TypeBuilder<TractorSelection>& t) {
    t.Field("harvester", &TractorSelection::harvester)
        .Method("TractorSelectionButtonClick", &TractorSelection::TractorSelectionButtonClick);
}

// Defined here because converting to GarageVehicleList needs the complete HarvesterSelection type,
// which the header only forward-declares.
GarageVehicleList* TractorSelection::OtherList() const {
    return harvester.Get();
}

}  // namespace game
