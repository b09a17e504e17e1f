/*
 * Each time the component is enabled, it hides the objects in its list, in order.
 */
#include "game/ui/DisableOnActivate.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(DisableOnActivate)

void DisableOnActivate::OnEnable() {
    for (const engine::ObjectHandle& h : ToDisable) {
        engine::SetShown(h, false);
    }
}

}  // namespace game
