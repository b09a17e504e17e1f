/*
 * Gives a screen's buttons two ways to change scene: a direct switch, or one through
 * ZEKTApplication::LoadLevel. GoBack only chooses between them by its flag and passes on
 * `BackScene`.
 */
#include "game/sceneflow/PlaceholderScreen.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/sceneflow/ZEKTApplication.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(PlaceholderScreen)

void PlaceholderScreen::Bind(engine::TypeBuilder<PlaceholderScreen>& t) {
    t.Field("BackScene", &PlaceholderScreen::BackScene)
        .Field("BackThroughLoadingScene", &PlaceholderScreen::BackThroughLoadingScene)
        .Method("GoBack", &PlaceholderScreen::GoBack)
        .Method("Open", &PlaceholderScreen::Open)
        .Method("OpenThroughLoadingScene", &PlaceholderScreen::OpenThroughLoadingScene);
}

void PlaceholderScreen::GoBack() {
    if (BackThroughLoadingScene) {
        OpenThroughLoadingScene(BackScene);
    } else {
        Open(BackScene);
    }
}

void PlaceholderScreen::Open(std::string scene) {
    // Set before the switch, so the opened scene runs at normal speed even if time was stopped
    // here.
    engine::Time::SetTimeScale(1.0f);
    engine::SceneManager::LoadScene(scene);
}

void PlaceholderScreen::OpenThroughLoadingScene(std::string scene) {
    ZEKTApplication::LoadLevel(scene);
}

}  // namespace game
