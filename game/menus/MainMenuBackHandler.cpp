/*
 * Opens the exit dialogue on the back key and closes it on the next press. The dialogue is a copy
 * of ExitDialogue, and the handle of that copy is the only record of whether it is open, so it
 * also counts as closed when its own buttons destroy it. GameExitButtonPressed can be called
 * directly as well and never opens a second copy.
 */
#include "game/menus/MainMenuBackHandler.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/MainLoop.h"
#include "game/menus/BackHandler.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(MainMenuBackHandler)

void MainMenuBackHandler::Bind(engine::TypeBuilder<MainMenuBackHandler>& t) {
    t.Field("ExitDialogue", &MainMenuBackHandler::ExitDialogue)
        .Field("ExitDialogueInstance", &MainMenuBackHandler::ExitDialogueInstance)
        .Method("GameExitButtonPressed", &MainMenuBackHandler::GameExitButtonPressed);
}

bool MainMenuBackHandler::IsExitDialogueShown() const {
    const engine::SceneObject* shown = ExitDialogueInstance.Get();
    // A copy marked for destruction can still be reached, but counts as closed so that a new one
    // can be opened.
    return shown && !shown->IsDestroyPending();
}

void MainMenuBackHandler::Update() {
    // Where the game cannot end itself (a browser), the back key asks no quit question.
    if (!BackHandler::BackKeyPressed() || !engine::MainLoop::CanQuit()) {
        return;
    }
    engine::Log::Debug("Escape Button Pressed");
    if (IsExitDialogueShown()) {
        CloseExitDialogue();
    } else {
        GameExitButtonPressed();
    }
}

void MainMenuBackHandler::GameExitButtonPressed() {
    if (IsExitDialogueShown()) {
        return;
    }
    engine::SceneObject* original = ExitDialogue.Get();
    // Without a dialogue to copy, the press only leaves a warning that names the object to set up.
    if (!original) {
        engine::Log::Warning(Type().name + " on " + Owner().Path() + " has no ExitDialogue");
        return;
    }
    engine::Log::Debug("Instantiating Exit Dialogue");
    ExitDialogueInstance = engine::World::Current().Instantiate(*original)->Handle();
}

// Call only while IsExitDialogueShown is true, as Update does, because the handle is used without
// a check.
void MainMenuBackHandler::CloseExitDialogue() {
    // Closing from here does not run the dialogue's own button methods, so the normal speed has to
    // be restored here too.
    engine::Time::SetTimeScale(1.0f);
    engine::World::Current().Destroy(*ExitDialogueInstance.Get());
    engine::Log::Debug("Destroy Exit Dialogue");
}

}  // namespace game
