/*
 * Supplies the settings row that PickPlace reads through Plan() when a load of milk cartons is
 * picked up; the parking and loading steps themselves are inherited.
 */
#include "game/fieldwork/MilkTransportController.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(MilkTransportController)

const PickSpec& MilkTransportController::Plan() const {
    static const PickSpec plan = [] {
        PickSpec s;
        s.levelFlag = &LevelInfo::MilkTransport;
        s.load = &GamePlayController::truckMilkCartons;
        s.salePoint = &GamePlayController::SellCityPlace;
        // PickPlace::Start then hides the panel without touching the bar's width.
        s.barOnStart = false;
        s.objective = "Sell Your Milk Cartons to the City Market";
        s.arrow = 21;
        return s;
    }();
    return plan;
}

}  // namespace game
