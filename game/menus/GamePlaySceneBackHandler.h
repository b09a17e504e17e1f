#pragma once

#include "game/menus/MainMenuBackHandler.h"

namespace game {

// The back key of a framework gameplay scene: reports the gameplay start to the ads
// dispatcher on start, and toggles the gameplay exit dialogue exactly as the main menu's
// back key toggles its own.
class GamePlaySceneBackHandler : public MainMenuBackHandler {
    CROPLINE_COMPONENT(GamePlaySceneBackHandler, MainMenuBackHandler)
public:
    static void Bind(engine::TypeBuilder<GamePlaySceneBackHandler>& t);

protected:
    void Start() override;
};

}  // namespace game
