#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "game/sceneflow/ASyncSceneLoader.h"

namespace game {

// The loading scene's starter: as it is created it takes the scene's ASyncSceneLoader (the
// first one found replaces whatever `Loader` held), reads the hand-off key
// "ZEKTSceneToLoadName" and starts loading that scene with the progress display.
class LoadCustomSceneOnStart : public engine::Component {
    CROPLINE_COMPONENT(LoadCustomSceneOnStart, engine::Component)
public:
    engine::ComponentRef<ASyncSceneLoader> Loader;

    static void Bind(engine::TypeBuilder<LoadCustomSceneOnStart>& t);

protected:
    void Awake() override;
};

}  // namespace game
