#pragma once

#include "game/ui/UIAnimationEventsBase.h"

namespace game {

// Gives a panel or widget a show animation, an idle loop and a hide animation, and shows
// or hides its object around them.
//
// States: hidden (object inactive, not Shown), showing (OnShow running, Shown), idle (Loop
// running), hiding (DidHide, OnHide running), and hidden again. Show() is ignored while
// Shown; Hide() once a hide has begun or while the object is itself inactive. Disabling
// the object from outside returns the view to hidden at once. Showing an inactive
// ShowOnActivate view runs a nested show from the enable step; the outer one then stops
// the tweens the nested one started and plays OnShow again, so it plays once (an OnShow
// without enabled animations runs its events twice).
class UIViewAnimationEvents : public UIAnimationEventsBase {
    CROPLINE_COMPONENT(UIViewAnimationEvents, UIAnimationEventsBase)
public:
    UIViewAnimationEvents() { ApplyDefaults(); }

    UIViewStartBehavior StartBehavior = UIViewStartBehavior::ShowOnActivate;
    UIAnimationEvent OnShow;
    UIAnimationEvent Loop;
    UIAnimationEvent OnHide;
    bool Shown = false;
    bool DidHide = false;
    bool DisableOnHide = true;

    void Show();
    void Hide();
    // Hides the view and calls `done` once it is hidden: when the hide animation has
    // completed (after the object is deactivated and reset), or at once when the view hides
    // at once or is already inactive. Returns false, and never calls `done`, when a hide has
    // already begun: the first closer wins. A view disabled from outside before its hide
    // completes drops the waiting call (whoever disabled it closed it).
    bool HideThen(std::function<void()> done);
    // Authoring reset: the loop ping-pongs; show and hide run once and keep that fixed.
    void ApplyDefaults();

    void OnAnimationStarted_OnShow();
    void OnAnimationCompleted_OnShow();
    void OnAnimationStarted_Loop();
    void OnAnimationCompleted_Loop();
    void OnAnimationStarted_OnHide();
    void OnAnimationCompleted_OnHide();

    static void Bind(engine::TypeBuilder<UIViewAnimationEvents>& t);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void StartLoop();

private:
    std::vector<std::function<void()>> afterHide_;
};

}  // namespace game
