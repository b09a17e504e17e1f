/*
 * Holds an on/off value, fades a graphic to match it and keeps it in step with an optional group.
 * Clicks, submits and the setters all end in Set, which applies the group's rule, stores the
 * value, has the group turn the others off, and then runs the listeners. The toggle is registered
 * with its group only while enabled, and registeredIn_ records where, so it leaves the right group
 * even if group_ has changed.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(Toggle)

namespace {
constexpr float kFadeDuration = 0.1f;
}

void Toggle::Bind(TypeBuilder<Toggle>& t) {
    t.Field("isOn", &Toggle::isOn_)
        .Field("toggleTransition", &Toggle::toggleTransition)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group_)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("Press", &Toggle::Press)
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

ToggleGroup* Toggle::Group() const {
    return group_.Get();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(*this);
        registeredIn_ = g;
        // Joining while on turns the other toggles off without running their listeners.
        if (isOn_ && g->IsActiveAndEnabled()) {
            g->NotifyToggleOn(*this, false);
        }
    }
    ShowGraphic(true);
}

void Toggle::OnDisable() {
    if (registeredIn_) {
        registeredIn_->UnregisterToggle(*this);
        registeredIn_ = nullptr;
    }
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    // registeredIn_ is null if OnDisable has already run, so the group is left only once.
    if (registeredIn_) {
        registeredIn_->UnregisterToggle(*this);
        registeredIn_ = nullptr;
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (registeredIn_) {
        registeredIn_->UnregisterToggle(*this);
        registeredIn_ = nullptr;
    }
    // The old group is left before the reference changes. A disabled toggle only stores the new
    // one and registers in OnEnable.
    group_ = group;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        registeredIn_ = group;
        if (isOn_ && group->IsActiveAndEnabled()) {
            group->NotifyToggleOn(*this, true);
        }
    }
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) {
        return;
    }
    ToggleGroup* g = registeredIn_;
    // In a group that must keep one on, the last one on stays on.
    if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled() && !value && !g->allowSwitchOff) {
        // Looks for another toggle that is on; without one, the request to switch off is dropped
        // and no listener runs.
        bool another = false;
        for (Toggle* t : g->Toggles()) {
            another = another || (t != this && t->isOn_);
        }
        if (!another) {
            return;
        }
    }
    // Must be stored before the group is told: the others' own Set calls look for another toggle
    // that is on, and would refuse to turn off if this one still read as off.
    isOn_ = value;
    if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled() && value) {
        g->NotifyToggleOn(*this, notify);
    }
    ShowGraphic(toggleTransition == ToggleTransition::None);
    if (notify) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::ShowGraphic(bool instant) {
    Graphic* g = graphic.Get();
    if (!g) {
        return;
    }
    g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : kFadeDuration, true);
}

void Toggle::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    Press();
}

void Toggle::OnSubmit(PointerEventData&) {
    Press();
}

}  // namespace engine
