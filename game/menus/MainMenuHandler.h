#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Scene switches of the framework main menu by a button-passed name, and the game-started
// ad event: on start it waits, retrying every second, until the ads dispatcher is set up.
class MainMenuHandler : public engine::Component {
    CROPLINE_COMPONENT(MainMenuHandler, engine::Component)
public:
    // Through the loading scene to `name`.
    void LoadScene(const std::string& name);
    void LoadAdsTestSceneWithLoadingScreen();
    // The game-started ad event once the dispatcher is initialised; until then it calls
    // itself again after one second.
    void TestIconAdShow();

    static void Bind(engine::TypeBuilder<MainMenuHandler>& t);

protected:
    void Start() override;
};

}  // namespace game
