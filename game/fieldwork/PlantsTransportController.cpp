/*
 * Supplies the settings row that PickPlace reads through Plan() when plants are picked up, with
 * the city as sale point; the behaviour itself is inherited.
 */
#include "game/fieldwork/PlantsTransportController.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(PlantsTransportController)

const PickSpec& PlantsTransportController::Plan() const {
    static const PickSpec plan = [] {
        PickSpec s;
        s.levelFlag = &LevelInfo::PlantsTransport;
        s.load = &GamePlayController::truckPlants;
        s.salePoint = &GamePlayController::SellCityPlace;
        // The bar's width is left alone on start; the first parking step sets it.
        s.barOnStart = false;
        s.objective = "Sell Flowers and Plants in nearby town";
        s.arrow = 23;
        return s;
    }();
    return plan;
}

}  // namespace game
