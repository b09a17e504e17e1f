/*
 * Deactivates the owning object as it awakes unless developer mode is on; nothing here activates
 * it again.
 */
#include "game/menus/DeveloperOnly.h"

#include "engine/core/DeveloperMode.h"
#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(DeveloperOnly)

void DeveloperOnly::Bind(engine::TypeBuilder<DeveloperOnly>&) {}

void DeveloperOnly::Awake() {
    if (!engine::DeveloperMode::Enabled()) {
        Owner().SetActive(false);
    }
}

}  // namespace game
