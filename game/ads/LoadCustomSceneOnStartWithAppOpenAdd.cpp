/*
 * Holds the first scene until an app-open ad has loaded, failed or run out of time, then asks a
 * scene loader for the menu. Start sets the time limit, LateUpdate polls the ad state, and both
 * end in LoadMainMenuScene, where isSceneLoaded lets only the first call through.
 */
#include "game/ads/LoadCustomSceneOnStartWithAppOpenAdd.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/net/NetworkReachability.h"
#include "game/ads/AppLovinAdHander.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(LoadCustomSceneOnStartWithAppOpenAdd)

void LoadCustomSceneOnStartWithAppOpenAdd::Bind(
    engine::TypeBuilder<LoadCustomSceneOnStartWithAppOpenAdd>& t) {
    t.Field("MaxWaitDuration", &LoadCustomSceneOnStartWithAppOpenAdd::MaxWaitDuration)
        .Field("loader", &LoadCustomSceneOnStartWithAppOpenAdd::loader)
        .Field("SceneName", &LoadCustomSceneOnStartWithAppOpenAdd::SceneName)
        .Method("LoadMainMenuScene", &LoadCustomSceneOnStartWithAppOpenAdd::LoadMainMenuScene);
}

void LoadCustomSceneOnStartWithAppOpenAdd::Start() {
    if (engine::NetworkReachability::IsReachable()) {
        Invoke("LoadMainMenuScene", MaxWaitDuration);
    } else {
        LoadMainMenuScene();
    }
}

void LoadCustomSceneOnStartWithAppOpenAdd::LateUpdate() {
    // Once the menu has been asked for, for instance by the timeout, an ad that loads late is no
    // longer shown from here.
    if (isSceneLoaded) {
        return;
    }
    AppLovinAdHander& appLovin = AppLovinAdHander::Instance();
    if (appLovin.isAppOpenAddLoaded() && !isAppOpenAdShown) {
        isAppOpenAdShown = true;
        appLovin.ShowAppOpenAd();
        LoadMainMenuScene();  // the menu loads behind the ad
    } else if (appLovin.isAppOpenAddLoadedFailed()) {
        LoadMainMenuScene();
    }
}

void LoadCustomSceneOnStartWithAppOpenAdd::LoadMainMenuScene() {
    if (isSceneLoaded) {
        return;
    }
    // Set before the loader is looked up, so a missing loader is logged once instead of being
    // retried by LateUpdate.
    isSceneLoaded = true;
    ASyncSceneLoader* target = loader.Get();
    if (target == nullptr) {
        target = engine::World::Current().FindObjectOfType<ASyncSceneLoader>();
    }
    if (target == nullptr) {
        engine::Log::Error("LoadCustomSceneOnStartWithAppOpenAdd on " + Owner().Path() +
                           ": no ASyncSceneLoader to load \"" + SceneName + "\" with");
        return;
    }
    target->DemoSceneLoadAsync(SceneName);
}

}  // namespace game
