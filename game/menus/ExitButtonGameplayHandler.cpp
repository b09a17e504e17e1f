/*
 * Slows the game to a hundredth of its speed when the dialogue starts, and has both answers set
 * the speed back before they act. Yes then asks for the exit scene and reports the return to the
 * menu; no destroys the dialogue's object.
 */
#include "game/menus/ExitButtonGameplayHandler.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ads/AdInitializer.h"
#include "game/economy/ZEKTGameplaySettings.h"
#include "game/sceneflow/ZEKTApplication.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ExitButtonGameplayHandler)

void ExitButtonGameplayHandler::Bind(engine::TypeBuilder<ExitButtonGameplayHandler>& t) {
    t.Field("GameplayExitSceneName", &ExitButtonGameplayHandler::GameplayExitSceneName)
        .Method("ExitGameplayYesPressed", &ExitButtonGameplayHandler::ExitGameplayYesPressed)
        .Method("ExitGameplayNoPressed", &ExitButtonGameplayHandler::ExitGameplayNoPressed);
}

void ExitButtonGameplayHandler::Start() {
    engine::Time::SetTimeScale(0.01f);
    AdInitializer::ShowGameplayExitDialogueAdd();
    // Replaces whatever name was set on the field before the start.
    GameplayExitSceneName = ZEKTGameplaySettings::getMAIN_MENU_NAME();
}

void ExitButtonGameplayHandler::ExitGameplayYesPressed() {
    engine::Time::SetTimeScale(1.0f);
    ZEKTApplication::LoadLevel(GameplayExitSceneName);
    AdInitializer::ShowBackToMainMenuScreenAdd();
}

void ExitButtonGameplayHandler::ExitGameplayNoPressed() {
    // The time scale does not belong to this object, so destroying the dialogue alone would leave
    // the game slow.
    engine::Time::SetTimeScale(1.0f);
    engine::World::Current().Destroy(Owner());
}

}  // namespace game
