/*
 * Deactivates its owner on a trigger entry, whichever collider caused it, and never reactivates it
 * here.
 */
#include "game/gameplay/HideObject.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(HideObject)

void HideObject::Bind(engine::TypeBuilder<HideObject>& /*t*/) {}

void HideObject::OnTriggerEnter(engine::Collider& /*other*/) {
    Owner().SetActive(false);
}

}  // namespace game
