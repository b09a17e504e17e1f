/*
 * Slows time to a hundredth while the main menu's quit question is open and restores it on either
 * answer. Yes asks the main loop to quit, and no destroys the dialogue's object.
 */
#include "game/menus/ExitButtonMainMenuHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/MainLoop.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ExitButtonMainMenuHandler)

void ExitButtonMainMenuHandler::Bind(engine::TypeBuilder<ExitButtonMainMenuHandler>& t) {
    t.Method("ExitGameplayYesPressed", &ExitButtonMainMenuHandler::ExitGameplayYesPressed)
        .Method("ExitGameplayNoPressed", &ExitButtonMainMenuHandler::ExitGameplayNoPressed);
}

void ExitButtonMainMenuHandler::Start() {
    engine::Time::SetTimeScale(0.01f);
    engine::Log::Debug("Exit Dialogue");
}

void ExitButtonMainMenuHandler::ExitGameplayYesPressed() {
    engine::Time::SetTimeScale(1.0f);
    engine::Log::Debug("Quting Application");
    // This is a request to the main loop; the dialogue is not destroyed here, unlike in the no
    // branch.
    engine::MainLoop::RequestQuit();
}

void ExitButtonMainMenuHandler::ExitGameplayNoPressed() {
    engine::Time::SetTimeScale(1.0f);
    engine::World::Current().Destroy(Owner());
}

}  // namespace game
