/*
 * Hides a list of objects each time this component is enabled, skipping entries that resolve to no
 * object.
 */
#include "game/ui/DisableOnActivate.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(DisableOnActivate)

void DisableOnActivate::OnEnable() {
    for (const engine::ObjectHandle& h : ToDisable) {
        if (engine::SceneObject* o = h.Get()) {
            o->SetActive(false);
        }
    }
}

}  // namespace game
