/*
 * Each time the component is enabled, it shows its listed objects; disabling it hides nothing.
 */
#include "game/ui/EnableOnActivate.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(EnableOnActivate)

void EnableOnActivate::OnEnable() {
    for (const engine::ObjectHandle& h : ToEnable) {
        engine::SetShown(h, true);
    }
}

}  // namespace game
