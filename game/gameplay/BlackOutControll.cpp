/*
 * Deactivates its owner object when Hide is called, which Bind makes available by name.
 */
#include "game/gameplay/BlackOutControll.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(BlackOutControll)

void BlackOutControll::Bind(engine::TypeBuilder<BlackOutControll>& t) {
    t.Method("Hide", &BlackOutControll::Hide);
}

void BlackOutControll::Hide() {
    Owner().SetActive(false);
}

}  // namespace game
