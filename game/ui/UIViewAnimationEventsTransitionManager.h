#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/ui/UIViewAnimationEventsManager.h"

namespace game {

// Moves between two groups of views: Forward hides View1 and shows View2, Backward the
// reverse, with waits in game time between the steps and designer-wired events after
// them. Overlapping calls run side by side.
class UIViewAnimationEventsTransitionManager : public engine::Component {
    CROPLINE_COMPONENT(UIViewAnimationEventsTransitionManager, engine::Component)
public:
    engine::ComponentRef<UIViewAnimationEventsManager> View1;
    float View1ShowDuration = 0.0f;
    float View1HideDuration = 0.0f;
    engine::ComponentRef<UIViewAnimationEventsManager> View2;
    float View2ShowDuration = 0.0f;
    float View2HideDuration = 0.0f;
    engine::Event<> ForwardOnHideEvent;
    engine::Event<> ForwardOnShowEvent;
    engine::Event<> BackwardOnHideEvent;
    engine::Event<> BackwardOnShowEvent;

    void Forward();
    void Backward();

    static void Bind(engine::TypeBuilder<UIViewAnimationEventsTransitionManager>& t);

protected:
    // Hide View1; wait; its hide event, View1 off, View2 on and shown; wait; its show event.
    engine::Routine ForwardEnum();
    // Hide View2; wait; View2 off, View1 on, the hide event, View1 shown; wait; show event.
    engine::Routine BackwardEnum();
};

}  // namespace game
