/*
 * Asks the main loop once, on creation, and deactivates the whole owning object rather than just
 * this component.
 */
#include "game/menus/QuitButton.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/MainLoop.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(QuitButton)

void QuitButton::Bind(engine::TypeBuilder<QuitButton>&) {}

void QuitButton::Awake() {
    if (!engine::MainLoop::CanQuit()) {
        Owner().SetActive(false);
    }
}

}  // namespace game
