#pragma once

#include "engine/core/Component.h"

namespace game {

// The back button of the "Store" scene: through the loading scene to the scene stored under
// "StoreBackScene" by the button that opened the store (the main menu when none was).
class StoreSceneHandler : public engine::Component {
    CROPLINE_COMPONENT(StoreSceneHandler, engine::Component)
public:
    void StoreBackPressed();

    static void Bind(engine::TypeBuilder<StoreSceneHandler>& t);
};

}  // namespace game
