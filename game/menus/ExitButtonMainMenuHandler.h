#pragma once

#include "engine/core/Component.h"

namespace game {

// The main menu's exit dialogue (on its top object): slows the game while open; yes quits
// the application, no closes the dialogue. No ad event is reported for it.
class ExitButtonMainMenuHandler : public engine::Component {
    CROPLINE_COMPONENT(ExitButtonMainMenuHandler, engine::Component)
public:
    void ExitGameplayYesPressed();
    void ExitGameplayNoPressed();

    static void Bind(engine::TypeBuilder<ExitButtonMainMenuHandler>& t);

protected:
    void Start() override;
};

}  // namespace game
