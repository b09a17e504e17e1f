/*
 * Turns trigger entries into guidance messages for the hub object, using the level number read
 * once on start.
 */
#include "game/gameplay/HideArrow.h"

#include "engine/core/SceneObject.h"
#include "game/gameplay/GameplayNames.h"
#include "game/gameplay/StoredKeys.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(HideArrow)

void HideArrow::Bind(engine::TypeBuilder<HideArrow>& t) {
    t.Field("LevelNo", &HideArrow::LevelNo);
}

void HideArrow::Start() {
    LevelNo = StoredKeys::Get(StoredKeys::LevelNo);
}

void HideArrow::OnTriggerEnter(engine::Collider& /*other*/) {
    engine::SceneObject* hub = engine::SceneObject::Find(GameplayNames::GameController);
    if (!hub) {
        return;
    }
    hub->SendMessage("HideSpecificArrow");
    // Both ends count: levels 10 and 13 get the second message, 9 and 14 only the first.
    if (LevelNo >= 10 && LevelNo <= 13) {
        hub->SendMessage("ShowSpecificArrow");
    }
}

}  // namespace game
