/*
 * Hands the scene name set on the component to a loader once, on start, or logs an error when
 * there is none.
 */
#include "game/sceneflow/LoadCustomSceneOnStartWithSceneName.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(LoadCustomSceneOnStartWithSceneName)

void LoadCustomSceneOnStartWithSceneName::Bind(
    engine::TypeBuilder<LoadCustomSceneOnStartWithSceneName>& t) {
    t.Field("SceneName", &LoadCustomSceneOnStartWithSceneName::SceneName)
        .Field("Loader", &LoadCustomSceneOnStartWithSceneName::Loader);
}

void LoadCustomSceneOnStartWithSceneName::Start() {
    // A loader already set in the field is kept; the search is only the fallback.
    if (!Loader) {
        Loader = engine::World::Current().FindObjectOfType<ASyncSceneLoader>();
    }
    if (!Loader) {
        engine::Log::Error("LoadCustomSceneOnStartWithSceneName on " + Owner().Path() +
                           ": no ASyncSceneLoader to load \"" + SceneName + "\"");
        return;
    }
    // If that loader has already taken a request, it refuses this one with a warning.
    Loader->DemoSceneLoadAsync(SceneName);
}

}  // namespace game
