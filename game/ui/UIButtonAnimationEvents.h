#pragma once

#include "engine/core/ComponentRef.h"
#include "engine/ui/Button.h"
#include "game/ui/UIViewAnimationEvents.h"

namespace game {

// A view whose button also animates on every click. A click stops the idle loop and
// restores the initial state first; the loop comes back when the click animation ends
// (and, when the click has no animation, only with the next show). A button ignores
// ShowOnStart.
class UIButtonAnimationEvents : public UIViewAnimationEvents {
    CROPLINE_COMPONENT(UIButtonAnimationEvents, UIViewAnimationEvents)
public:
    UIAnimationEvent OnClick;

    void targetButtonOnClick();
    void OnAnimationStarted_OnButtonClick();
    void OnAnimationCompleted_OnButtonClick();
    engine::Button* TargetButton() const { return targetButton.Get(); }

    static void Bind(engine::TypeBuilder<UIButtonAnimationEvents>& t);

protected:
    void Awake() override;
    void Start() override {}

private:
    engine::ComponentRef<engine::Button> targetButton;
};

}  // namespace game
