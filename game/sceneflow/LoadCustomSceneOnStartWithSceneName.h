#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "game/sceneflow/ASyncSceneLoader.h"

namespace game {

// A start-up scene's starter: on start it loads `SceneName` through `Loader`, so the
// start-up scene itself shows the progress display while the first menu loads. Without a
// `Loader` it uses the scene's first ASyncSceneLoader.
class LoadCustomSceneOnStartWithSceneName : public engine::Component {
    CROPLINE_COMPONENT(LoadCustomSceneOnStartWithSceneName, engine::Component)
public:
    std::string SceneName = "MainMenu";
    engine::ComponentRef<ASyncSceneLoader> Loader;

    static void Bind(engine::TypeBuilder<LoadCustomSceneOnStartWithSceneName>& t);

protected:
    void Start() override;
};

}  // namespace game
