/*
 * Adds a click animation to a view. Awake subscribes to the button, a click resets the widget and
 * plays OnClick, and the completed handler hands control back to the idle loop.
 */
#include "game/ui/UIButtonAnimationEvents.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(UIButtonAnimationEvents)

void UIButtonAnimationEvents::Bind(engine::TypeBuilder<UIButtonAnimationEvents>& t) {
    using B = UIButtonAnimationEvents;
    // The handler names must stay equal to the strings passed to PlayEvent.
    t.Field("OnClick", &B::OnClick)
        .Method("targetButtonOnClick", &B::targetButtonOnClick)
        .Method("OnAnimationStarted_OnButtonClick", &B::OnAnimationStarted_OnButtonClick)
        .Method("OnAnimationCompleted_OnButtonClick", &B::OnAnimationCompleted_OnButtonClick);
}

void UIButtonAnimationEvents::Awake() {
    UIViewAnimationEvents::Awake();
    targetButton = Owner().GetComponent<engine::Button>();
    if (engine::Button* button = targetButton.Get()) {
        engine::ComponentRef<UIButtonAnimationEvents> self(this);
        button->onClick.AddListener([self] {
            // The listener does nothing once the reference yields null.
            if (UIButtonAnimationEvents* s = self.Get()) {
                s->targetButtonOnClick();
            }
        });
    }
}

void UIButtonAnimationEvents::targetButtonOnClick() {
    // Without this reset, a second click during an animation would take the half-way values as its
    // starting point.
    ResetTweens();
    ResetInitialValues();
    if (!OnClick.enabled) {
        return;
    }
    PlayEvent(OnClick, "OnAnimationStarted_OnButtonClick", "OnAnimationCompleted_OnButtonClick");
}

void UIButtonAnimationEvents::OnAnimationStarted_OnButtonClick() {
    OnClick.OnAnimationStarted();
}

void UIButtonAnimationEvents::OnAnimationCompleted_OnButtonClick() {
    OnClick.OnAnimationCompleted();
    // Also reached at once when OnClick is enabled but animates no property.
    StartLoop();
}

}  // namespace game
