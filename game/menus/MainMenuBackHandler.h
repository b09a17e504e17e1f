#pragma once

#include "engine/core/Component.h"

namespace game {

// The back key of the main menu toggles the exit dialogue: the first press shows a copy of
// the ExitDialogue template, the next one closes it again (normal speed restored).
class MainMenuBackHandler : public engine::Component {
    CROPLINE_COMPONENT(MainMenuBackHandler, engine::Component)
public:
    engine::ObjectHandle ExitDialogue;          // the template
    engine::ObjectHandle ExitDialogueInstance;  // the copy on screen, if any

    // Shows a copy of the exit dialogue unless one is on screen (an exit button's target).
    void GameExitButtonPressed();
    bool IsExitDialogueShown() const;

    static void Bind(engine::TypeBuilder<MainMenuBackHandler>& t);

protected:
    void Update() override;

private:
    void CloseExitDialogue();
};

}  // namespace game
