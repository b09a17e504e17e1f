/*
 * Supplies the pick-place row for the wheat bags; parking, loading and guidance run in the base
 * class.
 */
#include "game/fieldwork/WheatBagController.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(WheatBagController)

const PickSpec& WheatBagController::Plan() const {
    static const PickSpec plan = [] {
        PickSpec s;
        s.levelFlag = &LevelInfo::wheatTransport;
        s.load = &GamePlayController::truckWheatBags;
        s.salePoint = &GamePlayController::SellCityPlace;
        s.objective = "Sell Your Wheat Bags to the City Market";
        s.arrow = 13;
        // When given, it replaces the objective and arrow 13 above.
        s.levelGuidance = &LevelInfo::WheatBagsGuidance;
        return s;
    }();
    return plan;
}

}  // namespace game
