/*
 * Forwards a level request to ZEKTSceneManager with the animated loading scene as the stopover.
 */
#include "game/sceneflow/ZEKTApplication.h"

#include "game/base/SceneNames.h"
#include "game/sceneflow/ZEKTSceneManager.h"

namespace game {

void ZEKTApplication::LoadLevel(const std::string& name) {
    ZEKTSceneManager::LoadLevel(name, std::string(SceneNames::LoadingAnimated));
}

}  // namespace game
