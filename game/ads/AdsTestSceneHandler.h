#pragma once

#include "engine/core/Component.h"

namespace game {

// The way out of the ad test scene: back to the main menu through the loading scene.
class AdsTestSceneHandler : public engine::Component {
    CROPLINE_COMPONENT(AdsTestSceneHandler, engine::Component)
public:
    void BackButtonPressed();

    static void Bind(engine::TypeBuilder<AdsTestSceneHandler>& t);
};

}  // namespace game
