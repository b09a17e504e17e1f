/*
 * Supplies the inherited pick-place behaviour with one shared plan, built on first use, for wool
 * bags. It sets no per-level rows, so byLevel keeps its default.
 */
#include "game/fieldwork/WoolBagsController.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(WoolBagsController)

const PickSpec& WoolBagsController::Plan() const {
    static const PickSpec plan = [] {
        PickSpec s;
        s.levelFlag = &LevelInfo::woolTransport;
        s.load = &GamePlayController::truckWoolBags;
        s.salePoint = &GamePlayController::SellWoolPlace;
        s.objective = "Sell Your Wool Bags to the City Market";
        s.arrow = 19;
        return s;
    }();
    return plan;
}

}  // namespace game
