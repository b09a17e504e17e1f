#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Event.h"
#include "game/ui/UIViewAnimationEvents.h"

namespace game {

// Closes a dialog through its hide animation: a closing button calls HideThenCall, which
// hides `View` and makes the calls of `OnHidden` (the code that deactivates or destroys
// the dialog, or acts on the choice) once the view is hidden. Without a view, or when the
// view is inactive or hides at once, the calls are made at once. Of several closers of one
// view only the first counts until the view is shown again.
class UIHideThenCall : public engine::Component {
    CROPLINE_COMPONENT(UIHideThenCall, engine::Component)
public:
    engine::ComponentRef<UIViewAnimationEvents> View;
    engine::Event<> OnHidden;

    void HideThenCall();

    static void Bind(engine::TypeBuilder<UIHideThenCall>& t);
};

}  // namespace game
