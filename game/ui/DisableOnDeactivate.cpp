/*
 * Shows the objects in ToDisable each time this component is disabled, skipping entries that
 * resolve to no object.
 */
#include "game/ui/DisableOnDeactivate.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(DisableOnDeactivate)

void DisableOnDeactivate::OnDisable() {
    for (const engine::ObjectHandle& h : ToDisable) {
        if (engine::SceneObject* o = h.Get()) {
            o->SetActive(true);
        }
    }
}

}  // namespace game
