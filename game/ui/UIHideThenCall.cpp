#include "game/ui/UIHideThenCall.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(UIHideThenCall)

void UIHideThenCall::Bind(engine::TypeBuilder<UIHideThenCall>& t) {
    t.Field("View", &UIHideThenCall::View)
        .Field("OnHidden", &UIHideThenCall::OnHidden)
        .Method("HideThenCall", &UIHideThenCall::HideThenCall);
}

void UIHideThenCall::HideThenCall() {
    UIViewAnimationEvents* view = View.Get();
    if (!view) {
        OnHidden.Invoke();
        return;
    }
    // The button may sit inside the view and be deactivated with it; the calls still go.
    const engine::ComponentRef<UIHideThenCall> self(this);
    view->HideThen([self] {
        if (UIHideThenCall* closer = self.Get()) {
            closer->OnHidden.Invoke();
        }
    });
}

}  // namespace game
