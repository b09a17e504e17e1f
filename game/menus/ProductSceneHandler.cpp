/*
 * Leads back out of a store scene: the button handler passes its key to a static helper, which
 * other screens can call with keys of their own, and an empty stored name falls back to the main
 * menu.
 */
#include "game/menus/ProductSceneHandler.h"

#include <string>

#include "game/base/SceneNames.h"
#include "game/sceneflow/ZEKTApplication.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ProductSceneHandler)

void ProductSceneHandler::Bind(engine::TypeBuilder<ProductSceneHandler>& t) {
    t.Method("StoreBackPressed", &ProductSceneHandler::StoreBackPressed);
}

void ProductSceneHandler::StoreBackPressed() {
    GoBackTo(StoredKeys::ProductBackScene);
}

void ProductSceneHandler::GoBackTo(const StringKey& key) {
    std::string scene = StoredKeys::Get(key);
    if (scene.empty()) {
        scene = std::string(SceneNames::MainMenu);
    }
    ZEKTApplication::LoadLevel(scene);
}

}  // namespace game
