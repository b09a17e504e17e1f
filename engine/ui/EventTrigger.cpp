/*
 * Registers the trigger and binds its thirteen event lists by name; the class's handlers invoke
 * these same members, so a list added there also needs a line here to be reachable through
 * reflection.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(EventTrigger)

void EventTrigger::Bind(TypeBuilder<EventTrigger>& t) {
    t.Field("pointerEnter", &EventTrigger::pointerEnter)
        .Field("pointerExit", &EventTrigger::pointerExit)
        .Field("pointerDown", &EventTrigger::pointerDown)
        .Field("pointerUp", &EventTrigger::pointerUp)
        .Field("pointerClick", &EventTrigger::pointerClick)
        .Field("beginDrag", &EventTrigger::beginDrag)
        .Field("drag", &EventTrigger::drag)
        .Field("endDrag", &EventTrigger::endDrag)
        .Field("scroll", &EventTrigger::scroll)
        .Field("select", &EventTrigger::select)
        .Field("deselect", &EventTrigger::deselect)
        .Field("submit", &EventTrigger::submit)
        .Field("cancel", &EventTrigger::cancel);
}

}  // namespace engine
