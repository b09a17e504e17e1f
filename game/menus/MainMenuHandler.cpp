/*
 * Forwards scene requests to ZEKTApplication and reports the game-started ad event once the ads
 * dispatcher is ready. Start makes the first attempt, and the method reschedules itself until one
 * succeeds.
 */
#include "game/menus/MainMenuHandler.h"

#include "game/ads/AdInitializer.h"
#include "game/base/SceneNames.h"
#include "game/sceneflow/ZEKTApplication.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(MainMenuHandler)

void MainMenuHandler::Bind(engine::TypeBuilder<MainMenuHandler>& t) {
    t.Method("LoadScene", &MainMenuHandler::LoadScene)
        .Method("LoadAdsTestSceneWithLoadingScreen",
                &MainMenuHandler::LoadAdsTestSceneWithLoadingScreen)
        .Method("TestIconAdShow", &MainMenuHandler::TestIconAdShow);
}

void MainMenuHandler::Start() {
    TestIconAdShow();
}

void MainMenuHandler::TestIconAdShow() {
    if (AdInitializer::initialized) {
        AdInitializer::ShowGameStartedAdd();
    } else {
        // Only this branch schedules another call, so the polling ends with the first attempt that
        // finds the dispatcher initialised, and one start reports the event once.
        Invoke("TestIconAdShow", 1.0f);
    }
}

void MainMenuHandler::LoadScene(const std::string& name) {
    ZEKTApplication::LoadLevel(name);
}

void MainMenuHandler::LoadAdsTestSceneWithLoadingScreen() {
    ZEKTApplication::LoadLevel(std::string(SceneNames::AdsTestScene));
}

}  // namespace game
