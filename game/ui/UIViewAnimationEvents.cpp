/*
 * Runs a view's life as a chain: Show() activates the object and plays OnShow, whose completion
 * starts Loop, and Hide() plays OnHide, whose completion switches the object off. PlayEvent() gets
 * callback names, and those callbacks move the chain on. Shown and DidHide block repeated calls,
 * while afterHide_ holds what HideThen() callers wait for until the hide completes or the object
 * is disabled.
 */
#include "game/ui/UIViewAnimationEvents.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(UIViewAnimationEvents)

void UIViewAnimationEvents::Bind(engine::TypeBuilder<UIViewAnimationEvents>& t) {
    using V = UIViewAnimationEvents;
    // The strings that Show(), StartLoop() and Hide() pass to PlayEvent() are names bound here, so
    // a callback must be renamed in both places.
    t.Field("StartBehavior", &V::StartBehavior)
        .Field("OnShow", &V::OnShow)
        .Field("Loop", &V::Loop)
        .Field("OnHide", &V::OnHide)
        .Field("Shown", &V::Shown)
        .Field("DidHide", &V::DidHide)
        .Field("DisableOnHide", &V::DisableOnHide)
        .Method("Show", &V::Show)
        .Method("Hide", &V::Hide)
        .Method("ApplyDefaults", &V::ApplyDefaults)
        .Method("OnAnimationStarted_OnShow", &V::OnAnimationStarted_OnShow)
        .Method("OnAnimationCompleted_OnShow", &V::OnAnimationCompleted_OnShow)
        .Method("OnAnimationStarted_Loop", &V::OnAnimationStarted_Loop)
        .Method("OnAnimationCompleted_Loop", &V::OnAnimationCompleted_Loop)
        .Method("OnAnimationStarted_OnHide", &V::OnAnimationStarted_OnHide)
        .Method("OnAnimationCompleted_OnHide", &V::OnAnimationCompleted_OnHide);
}

void UIViewAnimationEvents::ApplyDefaults() {
    Loop.loopType = engine::LoopType::pingPong;
    OnShow.loopType = engine::LoopType::none;
    OnHide.loopType = engine::LoopType::none;
    OnShow.SetLoopEditable(false);
    OnHide.SetLoopEditable(false);
}

void UIViewAnimationEvents::Start() {
    if (StartBehavior == UIViewStartBehavior::ShowOnStart) {
        // Clearing Shown first keeps the early return in Show() from swallowing this start, for
        // instance when Shown was saved as true.
        Shown = false;
        Show();
    }
}

void UIViewAnimationEvents::OnEnable() {
    UIAnimationEventsBase::OnEnable();
    if (StartBehavior == UIViewStartBehavior::ShowOnActivate) {
        Shown = false;
        Show();
    }
}

void UIViewAnimationEvents::OnDisable() {
    UIAnimationEventsBase::OnDisable();
    Shown = false;
    afterHide_.clear();
}

void UIViewAnimationEvents::Show() {
    if (Shown) {
        return;
    }
    // Both flags change before the object is activated and anything plays; clearing DidHide is
    // what lets a later Hide() through again.
    Shown = true;
    DidHide = false;
    Owner().SetActive(true);
    ResetTweens();
    ResetInitialValues();
    // With no show animation there is no completion callback to start the loop, so it starts here.
    if (!OnShow.enabled) {
        StartLoop();
        return;
    }
    PlayEvent(OnShow, "OnAnimationStarted_OnShow", "OnAnimationCompleted_OnShow");
}

void UIViewAnimationEvents::StartLoop() {
    if (Loop.enabled) {
        PlayEvent(Loop, "OnAnimationStarted_Loop", "OnAnimationCompleted_Loop");
    }
}

void UIViewAnimationEvents::Hide() {
    if (DidHide || !Owner().ActiveSelf()) {
        return;
    }
    DidHide = true;
    if (OnHide.enabled) {
        PlayEvent(OnHide, "OnAnimationStarted_OnHide", "OnAnimationCompleted_OnHide");
        return;
    }
    // Without a hide animation the object goes inactive whatever DisableOnHide says, as that flag
    // is read in the completion callback.
    Owner().SetActive(false);
}

bool UIViewAnimationEvents::HideThen(std::function<void()> done) {
    // A view that is itself active but sits under an inactive parent counts as hidden here: `done`
    // runs at once and Hide() is not called.
    if (!Owner().ActiveSelf() || !Owner().ActiveInHierarchy()) {
        if (done) {
            done();
        }
        return true;
    }
    if (DidHide) {
        return false;
    }
    if (!OnHide.enabled) {
        Hide();  // deactivates at once
        if (done) {
            done();
        }
        return true;
    }
    // Queued before Hide(), so that a hide completing inside that call still finds it.
    if (done) {
        afterHide_.push_back(std::move(done));
    }
    Hide();
    return true;
}

void UIViewAnimationEvents::OnAnimationStarted_OnShow() {
    OnShow.OnAnimationStarted();
}

void UIViewAnimationEvents::OnAnimationCompleted_OnShow() {
    OnShow.OnAnimationCompleted();
    StartLoop();
}

void UIViewAnimationEvents::OnAnimationStarted_Loop() {
    Loop.OnAnimationStarted();
}

void UIViewAnimationEvents::OnAnimationCompleted_Loop() {
    Loop.OnAnimationCompleted();
}

void UIViewAnimationEvents::OnAnimationStarted_OnHide() {
    OnHide.OnAnimationStarted();
}

void UIViewAnimationEvents::OnAnimationCompleted_OnHide() {
    OnHide.OnAnimationCompleted();
    std::vector<std::function<void()>> calls;
    calls.swap(afterHide_);  // deactivating the object below would drop them
    if (DisableOnHide) {
        Owner().SetActive(false);
    }
    // Needed when DisableOnHide is off: the object then stays active, OnDisable() does not run,
    // and a Shown left true would make the next Show() return early.
    Shown = false;
    ResetTweens();
    ResetInitialValues();
    // Run last, so a callback that calls Show() on this view starts from cleared state and its
    // tweens are not reset afterwards.
    for (const auto& call : calls) {
        call();
    }
}

}  // namespace game
