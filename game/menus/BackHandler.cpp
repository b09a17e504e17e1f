/*
 * Polls the back key once per frame and loads the configured scene when it goes down; the key test
 * and the switch are static, so other code can use them without a BackHandler in the scene.
 */
#include "game/menus/BackHandler.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(BackHandler)

void BackHandler::Bind(engine::TypeBuilder<BackHandler>& t) {
    t.Field("BackSceneName", &BackHandler::BackSceneName);
}

bool BackHandler::BackKeyPressed() {
    return engine::Input::BackPressed() || engine::Input::GetButtonDown("Cancel");
}

void BackHandler::GoBackTo(const std::string& scene) {
    engine::Log::Debug("selectionscene Back1 ");
    engine::SceneManager::LoadScene(scene);
    engine::Log::Debug("selectionscene Back 2");
}

void BackHandler::Update() {
    if (BackKeyPressed()) {
        GoBackTo(BackSceneName);
    }
}

}  // namespace game
