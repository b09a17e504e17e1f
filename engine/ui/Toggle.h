#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch. A click, Enter or Press() flips it (when interactable); `graphic` (the
// check mark) is shown while on, fading in 0.1 s with the Fade transition. Every change of
// the value runs `onValueChanged` with the new value. In a toggle group, turning one on
// turns the others off, and one that is on cannot be turned off by the player unless the
// group allows switching off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    CROPLINE_COMPONENT(Toggle, Selectable)
public:
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    ComponentRef<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    // The same path as a click.
    void Press();

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(PointerEventData& e) override;

    static void Bind(TypeBuilder<Toggle>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic(bool instant);

    bool isOn_ = true;
    ComponentRef<ToggleGroup> group_;
    ToggleGroup* registeredIn_ = nullptr;
};

}  // namespace engine
