#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "game/ui/UIViewAnimationEvents.h"

namespace game {

// Shows and hides a group of views together, in list order.
class UIViewAnimationEventsManager : public engine::Component {
    CROPLINE_COMPONENT(UIViewAnimationEventsManager, engine::Component)
public:
    std::vector<engine::ComponentRef<UIViewAnimationEvents>> Events;
    bool shown = false;

    void Show();
    void Hide();
    // Hides a shown group and at once tells it to show again: views still running their
    // hide animation ignore that show, views that hid at once show again.
    void ToggleHideShow();

    static void Bind(engine::TypeBuilder<UIViewAnimationEventsManager>& t);
};

}  // namespace game
