/*
 * Forwards a button's scene name to ZEKTApplication::LoadLevel; it does not check the name and
 * keeps no state.
 */
#include "game/sceneflow/SceneLoader.h"

#include "game/sceneflow/ZEKTApplication.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(SceneLoader)

void SceneLoader::Bind(engine::TypeBuilder<SceneLoader>& t) {
    t.Method("LoadScene", &SceneLoader::LoadScene);
}

void SceneLoader::LoadScene(std::string name) {
    ZEKTApplication::LoadLevel(name);
}

}  // namespace game
