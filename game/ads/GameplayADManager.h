#pragma once

#include "engine/core/Component.h"

namespace game {

// The timed in-play ad of the gameplay scene: `firstAdShowingTime` game seconds after the
// start, and then every `AdShowingTime` game seconds, it places a copy of the countdown
// template at its own position and rotation (the countdown pauses the game when it runs
// out, which raises the pause ad). The waits are game time: they stand still while the
// game is paused.
class GameplayADManager : public engine::Component {
    CROPLINE_COMPONENT(GameplayADManager, engine::Component)
public:
    engine::ObjectHandle gameplayADTemplate;
    float firstAdShowingTime = 60.0f;
    float AdShowingTime = 120.0f;
    bool firstAdShown = false;

    static void Bind(engine::TypeBuilder<GameplayADManager>& t);

protected:
    void Start() override;

private:
    void PlaceCountdown();
};

}  // namespace game
