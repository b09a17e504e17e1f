/*
 * Passes a trigger contact on to the hub object as messages, so this component never touches an
 * arrow itself. The hide message goes first, and the show message follows only if the selected
 * level's record asks for it.
 */
#include "game/gameplay/HideArrow.h"

#include "engine/core/SceneObject.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/GameplayNames.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(HideArrow)

void HideArrow::Bind(engine::TypeBuilder<HideArrow>& t) {
    t.Field("LevelNo", &HideArrow::LevelNo);
}

void HideArrow::Start() {
    // The hub's start runs first and has read the selected level.
    if (const GamePlayController* controller = GamePlayController::instance.Get()) {
        LevelNo = controller->LevelNo;
    }
}

void HideArrow::OnTriggerEnter(engine::Collider& /*other*/) {
    engine::SceneObject* hub = engine::SceneObject::Find(GameplayNames::GameController);
    if (!hub) {
        return;
    }
    hub->SendMessage("HideSpecificArrow");
    const GamePlayController* controller = GamePlayController::instance.Get();
    // The level record's flag decides this; LevelNo plays no part.
    if (controller && controller->HasSelectedLevel() &&
        controller->SelectedLevelInfo.HideArrowShowsNext) {
        hub->SendMessage("ShowSpecificArrow");
    }
}

}  // namespace game
