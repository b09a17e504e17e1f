/*
 * Shows the hand hints at most once, using a stored flag as the memory between runs. Awake reads
 * the flag and hides the hints, then Start decides whether to bring them back and writes the flag.
 */
#include "game/gameplay/LevelOneHelpManager.h"

#include "engine/core/SceneObject.h"
#include "game/base/StoredKeys.h"
#include "game/gameplay/GamePlayController.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(LevelOneHelpManager)

void LevelOneHelpManager::Bind(engine::TypeBuilder<LevelOneHelpManager>& t) {
    t.Field("handImages", &LevelOneHelpManager::handImages)
        .Field("isFirstTime", &LevelOneHelpManager::isFirstTime)
        .Field("levelNumber", &LevelOneHelpManager::levelNumber)
        .Method("hideCurrnetHelpImage", &LevelOneHelpManager::hideCurrnetHelpImage);
}

void LevelOneHelpManager::Awake() {
    isFirstTime = StoredKeys::Get(StoredKeys::IsFirstTime);
    // Hidden first, so hints left active in the scene do not stay up when Start returns early.
    ShowAll(false);
}

void LevelOneHelpManager::Start() {
    // The hub's start runs first and has read the selected level; without a hub no level
    // is played.
    const GamePlayController* controller = GamePlayController::instance.Get();
    levelNumber = controller ? controller->LevelNo : -1;
    if (isFirstTime != 0) {
        return;
    }
    if (controller && controller->HasSelectedLevel() &&
        controller->SelectedLevelInfo.ShowsHandHints) {
        ShowAll(true);
    }
    // Written even when no hints were shown, so a first start on another level uses up the chance.
    // The isFirstTime member keeps the 0 it read.
    StoredKeys::Set(StoredKeys::IsFirstTime, 1);
}

void LevelOneHelpManager::hideCurrnetHelpImage(engine::SceneObject* handImage) {
    if (handImage) {
        handImage->SetActive(false);
    }
}

void LevelOneHelpManager::ShowAll(bool show) {
    for (const engine::ObjectHandle& image : handImages) {
        engine::SetShown(image, show);
    }
}

}  // namespace game
