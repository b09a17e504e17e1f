/*
 * Adds a value-change animation to a view. Awake subscribes to the toggle, each change resets the
 * widget and plays OnValueChange, and the completed handler restarts the idle loop.
 */
#include "game/ui/UIToggleAnimationEvents.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(UIToggleAnimationEvents)

void UIToggleAnimationEvents::Bind(engine::TypeBuilder<UIToggleAnimationEvents>& t) {
    using T = UIToggleAnimationEvents;
    // Keep the handler names equal to the strings given to PlayEvent.
    t.Field("OnValueChange", &T::OnValueChange)
        .Method("targetToggleOnClick", &T::targetToggleOnClick)
        .Method("OnAnimationStarted_OnValueChange", &T::OnAnimationStarted_OnValueChange)
        .Method("OnAnimationCompleted_OnValueChange", &T::OnAnimationCompleted_OnValueChange);
}

void UIToggleAnimationEvents::Awake() {
    UIViewAnimationEvents::Awake();
    targetToggle = Owner().GetComponent<engine::Toggle>();
    if (engine::Toggle* toggle = targetToggle.Get()) {
        engine::ComponentRef<UIToggleAnimationEvents> self(this);
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (UIToggleAnimationEvents* s = self.Get()) {
                s->targetToggleOnClick(isOn);
            }
        });
    }
}

// The new value is ignored, so switching on and switching off play the same animation.
void UIToggleAnimationEvents::targetToggleOnClick(bool) {
    ResetTweens();
    ResetInitialValues();
    // The reset has already happened, so a disabled event still stops the running tweens.
    if (!OnValueChange.enabled) {
        return;
    }
    PlayEvent(OnValueChange, "OnAnimationStarted_OnValueChange",
              "OnAnimationCompleted_OnValueChange");
}

void UIToggleAnimationEvents::OnAnimationStarted_OnValueChange() {
    OnValueChange.OnAnimationStarted();
}

void UIToggleAnimationEvents::OnAnimationCompleted_OnValueChange() {
    OnValueChange.OnAnimationCompleted();
    // Follows the completion event, so its listeners run before the loop starts again.
    StartLoop();
}

}  // namespace game
