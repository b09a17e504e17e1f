#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// The gameplay exit dialogue (on its top object): slows the game while open and reports it
// to the ads dispatcher; yes leaves for the gameplay settings' main menu through the
// loading scene, no closes the dialogue.
class ExitButtonGameplayHandler : public engine::Component {
    CROPLINE_COMPONENT(ExitButtonGameplayHandler, engine::Component)
public:
    // Taken on start from the gameplay settings' main menu name.
    std::string GameplayExitSceneName = "MainMenu";

    void ExitGameplayYesPressed();
    void ExitGameplayNoPressed();

    static void Bind(engine::TypeBuilder<ExitButtonGameplayHandler>& t);

protected:
    void Start() override;
};

}  // namespace game
