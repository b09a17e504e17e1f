#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEnums.h"
#include "engine/ui/UIRecords.h"

namespace engine {

class Image;

// The base of every interactive widget: its states and how it shows them. The state is
// Disabled when it is not interactable (its own flag, or an alpha group above refusing
// interaction), else Pressed while a pointer that went down on it is held, Selected while
// it has the selection, Highlighted while a pointer is over it, else Normal. ColorTint
// fades the target graphic's tint to the state's colour × the multiplier in
// `colors.fadeDuration` seconds of real time (so it works in paused menus); SpriteSwap
// shows the state's sprite on the target image; Animation sets the state's trigger on the
// object's animator (the "SetTrigger" message, after "ResetTrigger" of the others).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
    CROPLINE_COMPONENT(Selectable, Component)
public:
    Navigation navigation;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    AnimationTriggers animationTriggers;
    ComponentRef<Graphic> targetGraphic;  // none: the graphic on the same object

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // The own flag and every alpha group above.
    bool IsInteractable() const;
    SelectionState CurrentState() const;
    Graphic* TargetGraphic() const;
    Image* TargetImage() const;

    // Takes the selection (keyboard and gamepad navigation start from it).
    void Select();
    bool HasSelection() const { return hasSelection_; }
    bool IsPointerInside() const { return isPointerInside_; }
    bool IsPointerDown() const { return isPointerDown_; }

    // The selectable navigation goes to from here; `direction` in screen space (y down).
    Selectable* FindSelectable(Vector2 direction) const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    // The screen centre of its rectangle (or of its target graphic's).
    Vector2 ScreenCenter() const;

    // Every enabled selectable of the loaded scenes, in the order they were enabled.
    static const std::vector<Selectable*>& AllActive();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(PointerEventData& e) override;
    void OnDeselect(PointerEventData& e) override;
    void OnMove(PointerEventData& e) override;

    static void Bind(TypeBuilder<Selectable>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Shows the state; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);
    bool interactable_ = true;

private:
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownValid_ = false;
};

}  // namespace engine
