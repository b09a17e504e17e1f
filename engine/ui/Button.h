#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button: a click (pointer up over the button that took the press), Enter while it
// is selected, or Press() runs `onClick` when the button is active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    CROPLINE_COMPONENT(Button, Selectable)
public:
    Event<> onClick;

    // The same path as a click: nothing when hidden, disabled or not interactable.
    void Press();

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(PointerEventData& e) override;

    static void Bind(TypeBuilder<Button>& t);
};

}  // namespace engine
