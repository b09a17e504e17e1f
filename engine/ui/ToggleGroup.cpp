/*
 * Keeps a list of registered toggles and turns the others off when one turns on. Changes go
 * through the toggles' own setters, which call back into the group and read allowSwitchOff.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(ToggleGroup)

void ToggleGroup::Bind(TypeBuilder<ToggleGroup>& t) {
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Registering twice keeps one entry; the order of registration decides which toggle counts as
    // first.
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
        toggles_.push_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Works on a copy because listeners may register or unregister toggles, which would invalidate
    // iterators into toggles_.
    auto copy = toggles_;
    for (Toggle* t : copy) {
        if (t == &toggle || !t->isOn()) {
            continue;
        }
        if (notify) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_) {
        if (t->isOn()) {
            return t;
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    // Set refuses to turn the last toggle off while this flag is false, so it is raised for the
    // loop and then put back.
    bool keep = allowSwitchOff;
    allowSwitchOff = true;
    auto copy = toggles_;
    for (Toggle* t : copy) {
        t->SetIsOn(false);
    }
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
    }
    // More than one on (set from content): keep the first.
    Toggle* first = ActiveToggle();
    if (first) {
        NotifyToggleOn(*first, true);
    }
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::OnEnable() {
    EnsureValidState();
}

}  // namespace engine
