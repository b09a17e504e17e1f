/*
 * Hands the store's back button to ProductSceneHandler::GoBackTo with the StoreBackScene key, so
 * the way back is worked out there, not here.
 */
#include "game/menus/StoreSceneHandler.h"

#include "game/base/StoredKeys.h"
#include "game/menus/ProductSceneHandler.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(StoreSceneHandler)

void StoreSceneHandler::Bind(engine::TypeBuilder<StoreSceneHandler>& t) {
    t.Method("StoreBackPressed", &StoreSceneHandler::StoreBackPressed);
}

void StoreSceneHandler::StoreBackPressed() {
    ProductSceneHandler::GoBackTo(StoredKeys::StoreBackScene);
}

}  // namespace game
