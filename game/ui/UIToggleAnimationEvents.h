#pragma once

#include "engine/core/ComponentRef.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UIViewAnimationEvents.h"

namespace game {

// A view whose toggle also animates on every change of its value, on and off alike, as a
// button's click does. A toggle ignores ShowOnStart.
class UIToggleAnimationEvents : public UIViewAnimationEvents {
    CROPLINE_COMPONENT(UIToggleAnimationEvents, UIViewAnimationEvents)
public:
    UIAnimationEvent OnValueChange;

    void targetToggleOnClick(bool isOn);
    void OnAnimationStarted_OnValueChange();
    void OnAnimationCompleted_OnValueChange();
    engine::Toggle* TargetToggle() const { return targetToggle.Get(); }

    static void Bind(engine::TypeBuilder<UIToggleAnimationEvents>& t);

protected:
    void Awake() override;
    void Start() override {}

private:
    engine::ComponentRef<engine::Toggle> targetToggle;
};

}  // namespace game
