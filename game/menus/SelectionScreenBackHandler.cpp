/*
 * Reports the screen once, then checks the back key on each update. BackHandler does both the key
 * test and the switch, so a scene needs only a different bound name to return elsewhere.
 */
#include "game/menus/SelectionScreenBackHandler.h"

#include "game/ads/AdInitializer.h"
#include "game/menus/BackHandler.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(SelectionScreenBackHandler)

void SelectionScreenBackHandler::Bind(engine::TypeBuilder<SelectionScreenBackHandler>& t) {
    t.Field("MainMenuSceneName", &SelectionScreenBackHandler::MainMenuSceneName);
}

void SelectionScreenBackHandler::Start() {
    AdInitializer::ShowSelectionScreenEntredAd();
}

void SelectionScreenBackHandler::Update() {
    if (BackHandler::BackKeyPressed()) {
        BackHandler::GoBackTo(MainMenuSceneName);
    }
}

}  // namespace game
