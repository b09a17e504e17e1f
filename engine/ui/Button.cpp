/*
 * Funnels both pointer clicks and submits through Press, so the active and interactable checks
 * guard onClick in one place.
 */
#include "engine/ui/Button.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(Button)

void Button::Bind(TypeBuilder<Button>& t) {
    t.Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::OnSubmit(PointerEventData&) {
    Press();
}

}  // namespace engine
