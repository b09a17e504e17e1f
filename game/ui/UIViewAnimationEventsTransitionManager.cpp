/*
 * Swaps two view groups by means of timed routines. Forward() and Backward() each start a fresh
 * routine made of three steps with two waits between them: hide the old group, switch objects and
 * show the new group, then raise the closing event. The waits come from the duration fields and
 * not from the animations, so the two have to be kept in step by hand.
 */
#include "game/ui/UIViewAnimationEventsTransitionManager.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(UIViewAnimationEventsTransitionManager)

void UIViewAnimationEventsTransitionManager::Bind(
    engine::TypeBuilder<UIViewAnimationEventsTransitionManager>& t) {
    using T = UIViewAnimationEventsTransitionManager;
    t.Field("View1", &T::View1)
        .Field("View1ShowDuration", &T::View1ShowDuration)
        .Field("View1HideDuration", &T::View1HideDuration)
        .Field("View2", &T::View2)
        .Field("View2ShowDuration", &T::View2ShowDuration)
        .Field("View2HideDuration", &T::View2HideDuration)
        .Field("ForwardOnHideEvent", &T::ForwardOnHideEvent)
        .Field("ForwardOnShowEvent", &T::ForwardOnShowEvent)
        .Field("BackwardOnHideEvent", &T::BackwardOnHideEvent)
        .Field("BackwardOnShowEvent", &T::BackwardOnShowEvent)
        .Method("Forward", &T::Forward)
        .Method("Backward", &T::Backward);
}

namespace {
// Switches the object that carries the group's manager, which is separate from the Show() and
// Hide() calls its views get; an unset view is skipped.
void SetViewActive(const engine::ComponentRef<UIViewAnimationEventsManager>& view, bool on) {
    if (UIViewAnimationEventsManager* v = view.Get()) {
        v->Owner().SetActive(on);
    }
}
}  // namespace

void UIViewAnimationEventsTransitionManager::Forward() {
    StartRoutine(ForwardEnum());
}

void UIViewAnimationEventsTransitionManager::Backward() {
    StartRoutine(BackwardEnum());
}

// With View1HideDuration 0.5 and View2ShowDuration 0.25, the hide event comes after 0.5 of game
// time and the show event after 0.75. An unset view skips its own calls, but the waits and events
// still happen.
engine::Routine UIViewAnimationEventsTransitionManager::ForwardEnum() {
    engine::ComponentRef<UIViewAnimationEventsTransitionManager> self(this);
    engine::Routine r;
    r.Do([self] {
         if (UIViewAnimationEventsManager* v = self->View1.Get()) {
             v->Hide();
         }
     })
        .Wait(View1HideDuration)
        .Do([self] {
            // Listeners run while View1's object is still on and before View2 is shown. If the
            // views sit below that object, switching it off disables them, so a hide animation
            // longer than the wait is cut short.
            self->ForwardOnHideEvent.Invoke();
            SetViewActive(self->View1, false);
            if (UIViewAnimationEventsManager* v = self->View2.Get()) {
                // The group's object goes on before Show(), so views below it are not asked to
                // animate under an inactive parent.
                v->Owner().SetActive(true);
                v->Show();
            }
        })
        .Wait(View2ShowDuration)
        .Do([self] { self->ForwardOnShowEvent.Invoke(); });
    return r;
}

engine::Routine UIViewAnimationEventsTransitionManager::BackwardEnum() {
    engine::ComponentRef<UIViewAnimationEventsTransitionManager> self(this);
    engine::Routine r;
    r.Do([self] {
         if (UIViewAnimationEventsManager* v = self->View2.Get()) {
             v->Hide();
         }
     })
        .Wait(View2HideDuration)
        .Do([self] {
            // The order differs from ForwardEnum(): both objects are switched before the hide
            // event, so its listeners find View2's object off and View1's on, with View1's Show()
            // still to come.
            SetViewActive(self->View2, false);
            SetViewActive(self->View1, true);
            self->BackwardOnHideEvent.Invoke();
            if (UIViewAnimationEventsManager* v = self->View1.Get()) {
                v->Show();
            }
        })
        .Wait(View1ShowDuration)
        .Do([self] { self->BackwardOnShowEvent.Invoke(); });
    return r;
}

}  // namespace game
