/*
 * Passes one Show() or Hide() call on to each view in Events, skipping references that resolve to
 * null. `shown` records the last request made to the group, not the state of its views, which keep
 * their own flags.
 */
#include "game/ui/UIViewAnimationEventsManager.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(UIViewAnimationEventsManager)

void UIViewAnimationEventsManager::Bind(engine::TypeBuilder<UIViewAnimationEventsManager>& t) {
    using M = UIViewAnimationEventsManager;
    t.Field("Events", &M::Events)
        .Field("shown", &M::shown)
        .Method("Show", &M::Show)
        .Method("Hide", &M::Hide)
        .Method("ToggleHideShow", &M::ToggleHideShow);
}

void UIViewAnimationEventsManager::Show() {
    shown = true;
    for (const auto& view : Events) {
        if (UIViewAnimationEvents* v = view.Get()) {
            v->Show();
        }
    }
}

void UIViewAnimationEventsManager::Hide() {
    shown = false;
    // Returns without waiting for hide animations, so views may still be visible when `shown` is
    // already false.
    for (const auto& view : Events) {
        if (UIViewAnimationEvents* v = view.Get()) {
            v->Hide();
        }
    }
}

void UIViewAnimationEventsManager::ToggleHideShow() {
    if (shown) {
        Hide();
    }
    if (!shown) {
        Show();
    }
}

}  // namespace game
