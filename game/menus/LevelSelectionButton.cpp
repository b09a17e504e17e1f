/*
 * Locks or opens a level button through one shared setter, so the controls and the lock overlay
 * change together. The component keeps no flag of its own: the state lives in those objects, and
 * repeating a call gives the same result.
 */
#include "game/menus/LevelSelectionButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/base/MenuObjects.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(LevelSelectionButton)

void LevelSelectionButton::Bind(engine::TypeBuilder<LevelSelectionButton>& t) {
    t.Field("Lock", &LevelSelectionButton::Lock)
        .Method("LockButton", &LevelSelectionButton::LockButton)
        .Method("UnlockButton", &LevelSelectionButton::UnlockButton);
}

// The button and the toggle are looked up on each call, and either may be absent. Lock gets the
// opposite of `open`.
void LevelSelectionButton::SetOpen(bool open) {
    if (auto* button = Owner().GetComponent<engine::Button>()) {
        button->SetInteractable(open);
    }
    if (auto* toggle = Owner().GetComponent<engine::Toggle>()) {
        toggle->SetInteractable(open);
    }
    menu::SetShown(Lock, !open);
}

void LevelSelectionButton::LockButton() {
    SetOpen(false);
}

void LevelSelectionButton::UnlockButton() {
    SetOpen(true);
}

}  // namespace game
