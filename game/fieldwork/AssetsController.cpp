/*
 * Describes the sale of hay at the city market as the row of settings that PickPlace works from.
 */
#include "game/fieldwork/AssetsController.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(AssetsController)

AssetsController::AssetsController() {
    levelNoSlot_ = &LevelNo;
}

void AssetsController::Bind(engine::TypeBuilder<AssetsController>& t) {
    t.Field("LevelNo", &AssetsController::LevelNo);
}

const PickSpec& AssetsController::Plan() const {
    // Built at the first call and shared by all instances; it holds member pointers and constants,
    // not data of one object.
    static const PickSpec plan = [] {
        PickSpec s;
        s.levelFlag = &LevelInfo::assetsTransport;
        s.load = &GamePlayController::truckAssets;
        s.salePoint = &GamePlayController::SellCityPlace;
        s.hidesArrowOnArrival = false;
        s.objective = "Sell Your Hay Stock to the City Market";
        s.arrow = 13;
        s.levelGuidance = &LevelInfo::HayGuidance;
        return s;
    }();
    return plan;
}

}  // namespace game
