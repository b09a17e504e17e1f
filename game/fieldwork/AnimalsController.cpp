/*
 * Supplies the settings that make a transport controller handle animals: its level flag, trolley
 * load, sale point and display values.
 */
#include "game/fieldwork/AnimalsController.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(AnimalsController)

const PickSpec& AnimalsController::Plan() const {
    // Filled once on the first call; later calls return a reference to the same object.
    static const PickSpec plan = [] {
        PickSpec s;
        s.levelFlag = &LevelInfo::animalsTransport;
        s.load = &GamePlayController::truckAnimals;
        s.salePoint = &GamePlayController::SellCityPlace;
        s.logsVehicleName = true;
        s.objective = "Sell Your Animals to the City Market";
        s.arrow = 13;
        s.marker = 11;
        return s;
    }();
    return plan;
}

}  // namespace game
