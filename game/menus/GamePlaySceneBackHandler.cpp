/*
 * Reports the gameplay start to the ads dispatcher on start; the back key handling is inherited
 * from MainMenuBackHandler.
 */
#include "game/menus/GamePlaySceneBackHandler.h"

#include "game/ads/AdInitializer.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(GamePlaySceneBackHandler)

void GamePlaySceneBackHandler::Bind(engine::TypeBuilder<GamePlaySceneBackHandler>& /*t*/) {}

void GamePlaySceneBackHandler::Start() {
    AdInitializer::ShowGamePlayStartAdd();
}

}  // namespace game
