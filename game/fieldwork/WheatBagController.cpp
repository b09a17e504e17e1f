/*
 * Supplies the inherited pick-place behaviour with one shared plan, built on first use, that names
 * the load, the sale point and the texts for wheat bags.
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
        // Level 17, for example, has its own text and 15 in place of the general 13.
        s.byLevel = {
            {17, "Sell Your Rice Bags to the Rice Mill", 15},
            {16, "Sell Your Rice Bags to John", 14},
            {18, "Sell Your Rice Bags to the Black Market in Hill Area", 15},
            {19, "Sell Your rice to hill market", 15},
        };
        return s;
    }();
    return plan;
}

}  // namespace game
