/*
 * Binds BackButtonPressed by name for the engine; a press asks ZEKTApplication to load the main
 * menu scene.
 */
#include "game/ads/AdsTestSceneHandler.h"

#include <string>

#include "game/base/SceneNames.h"
#include "game/sceneflow/ZEKTApplication.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(AdsTestSceneHandler)

void AdsTestSceneHandler::Bind(engine::TypeBuilder<AdsTestSceneHandler>& t) {
    t.Method("BackButtonPressed", &AdsTestSceneHandler::BackButtonPressed);
}

void AdsTestSceneHandler::BackButtonPressed() {
    ZEKTApplication::LoadLevel(std::string(SceneNames::MainMenu));
}

}  // namespace game
