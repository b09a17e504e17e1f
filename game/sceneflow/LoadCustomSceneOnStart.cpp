/*
 * Starts loading the scene named by the stored hand-off key when the component awakes, through a
 * loader found in the scene or already assigned.
 */
#include "game/sceneflow/LoadCustomSceneOnStart.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/base/StoredKeys.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(LoadCustomSceneOnStart)

void LoadCustomSceneOnStart::Bind(engine::TypeBuilder<LoadCustomSceneOnStart>& t) {
    t.Field("Loader", &LoadCustomSceneOnStart::Loader);
}

void LoadCustomSceneOnStart::Awake() {
    // A search that finds nothing keeps the assigned Loader, so the error below needs both to be
    // missing.
    if (auto* found = engine::World::Current().FindObjectOfType<ASyncSceneLoader>()) {
        Loader = found;
    }
    if (!Loader) {
        engine::Log::Error("LoadCustomSceneOnStart on " + Owner().Path() +
                           ": the scene has no ASyncSceneLoader");
        return;
    }
    Loader->DemoSceneLoadAsync(StoredKeys::Get(StoredKeys::ZEKTSceneToLoadName));
}

}  // namespace game
