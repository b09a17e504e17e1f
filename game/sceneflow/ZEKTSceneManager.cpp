/*
 * Stores the target scene's name, then switches to a loading scene that can read it back.
 */
#include "game/sceneflow/ZEKTSceneManager.h"

#include "engine/scene/SceneManager.h"
#include "game/base/SceneNames.h"
#include "game/base/StoredKeys.h"

namespace game {

void ZEKTSceneManager::LoadLevel(const std::string& name) {
    LoadLevel(name, std::string(SceneNames::LoadingRacing));
}

void ZEKTSceneManager::LoadLevel(const std::string& name, const std::string& loadingscenename) {
    // Written before the switch because the loading scene's starter reads this key.
    StoredKeys::Set(StoredKeys::ZEKTSceneToLoadName, name);
    engine::SceneManager::LoadScene(loadingscenename);
}

}  // namespace game
