/*
 * Despite the list's name, disabling this component shows the objects held in ToDisable.
 */
#include "game/ui/DisableOnDeactivate.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(DisableOnDeactivate)

void DisableOnDeactivate::OnDisable() {
    for (const engine::ObjectHandle& h : ToDisable) {
        engine::SetShown(h, true);
    }
}

}  // namespace game
