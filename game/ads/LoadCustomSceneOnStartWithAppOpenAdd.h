#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "game/sceneflow/ASyncSceneLoader.h"

namespace game {

// The first scene after launch, waiting for an app-open ad before the main menu. With a
// network it waits at most `MaxWaitDuration` seconds: an app-open ad that loads meanwhile is
// shown at once and the menu starts loading behind it; one that fails to load lets the menu
// load at once. Without a network the menu loads at once. The menu is asked for exactly
// once. Without a `loader` the scene's first ASyncSceneLoader is used.
class LoadCustomSceneOnStartWithAppOpenAdd : public engine::Component {
    CROPLINE_COMPONENT(LoadCustomSceneOnStartWithAppOpenAdd, engine::Component)
public:
    float MaxWaitDuration = 10.0f;
    engine::ComponentRef<ASyncSceneLoader> loader;
    std::string SceneName = "MainMenu";
    bool isSceneLoaded = false;  // the load has been asked for
    bool isAppOpenAdShown = false;

    // Starts the asynchronous load of SceneName; only the first call does anything.
    void LoadMainMenuScene();

    static void Bind(engine::TypeBuilder<LoadCustomSceneOnStartWithAppOpenAdd>& t);

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
