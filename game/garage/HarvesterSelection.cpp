/*
 * Supplies the tractor list as the other list, which the shared switching code stores and hides.
 */
#include "game/garage/HarvesterSelection.h"

#include "game/garage/TractorSelection.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(HarvesterSelection)

void HarvesterSelection::Bind(engine::TypeBuilder<HarvesterSelection>& t) {
    t.Field("tractor", &HarvesterSelection::tractor)
        .Method("HarvesterSelectionButtonClick",
                &HarvesterSelection::HarvesterSelectionButtonClick);
}

// Defined here because the conversion to the base class needs the full TractorSelection type.
GarageVehicleList* HarvesterSelection::OtherList() const {
    return tractor.Get();
}

}  // namespace game
