/*
 * Forwards UI events to argument-free listener lists. Each handler override invokes the list of
 * the matching name and drops the pointer data, so listeners learn that an event happened but not
 * where. The set of interfaces in the base list decides which events the component can receive, so
 * a new event needs an interface, a list and an override together.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Designer-wired pointer events of any widget (a steering button held down, a touch pad):
// each list runs when the object (or a child without its own handler) gets that event.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
    CROPLINE_COMPONENT(EventTrigger, Component)
public:
    Event<> pointerEnter, pointerExit, pointerDown, pointerUp, pointerClick;
    Event<> beginDrag, drag, endDrag, scroll;
    // Potential-drag, update-selected and move events have no list, because their interfaces are
    // not implemented; this component does not take them from a parent that handles them.
    Event<> select, deselect, submit, cancel;

    // The overrides exist even when a list is empty, so the component still takes the event and a
    // handler further up the parents does not get it.
    void OnPointerEnter(PointerEventData&) override { pointerEnter.Invoke(); }
    void OnPointerExit(PointerEventData&) override { pointerExit.Invoke(); }
    void OnPointerDown(PointerEventData&) override { pointerDown.Invoke(); }
    void OnPointerUp(PointerEventData&) override { pointerUp.Invoke(); }
    void OnPointerClick(PointerEventData&) override { pointerClick.Invoke(); }
    void OnBeginDrag(PointerEventData&) override { beginDrag.Invoke(); }
    void OnDrag(PointerEventData&) override { drag.Invoke(); }
    void OnEndDrag(PointerEventData&) override { endDrag.Invoke(); }
    void OnScroll(PointerEventData&) override { scroll.Invoke(); }
    void OnSelect(PointerEventData&) override { select.Invoke(); }
    void OnDeselect(PointerEventData&) override { deselect.Invoke(); }
    void OnSubmit(PointerEventData&) override { submit.Invoke(); }
    void OnCancel(PointerEventData&) override { cancel.Invoke(); }

    static void Bind(TypeBuilder<EventTrigger>& t);
};

}  // namespace engine
