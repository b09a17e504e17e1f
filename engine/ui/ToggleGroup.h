#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on, and exactly one unless `allowSwitchOff`.
class ToggleGroup : public Component {
    CROPLINE_COMPONENT(ToggleGroup, Component)
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns the others off (their listeners run) after `toggle` turned on.
    void NotifyToggleOn(Toggle& toggle, bool notify);
    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();
    const std::vector<Toggle*>& Toggles() const { return toggles_; }
    // Turns the first toggle on when none is and switching off is not allowed.
    void EnsureValidState();

    static void Bind(TypeBuilder<ToggleGroup>& t);

protected:
    void Start() override;
    void OnEnable() override;

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
