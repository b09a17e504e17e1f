#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace game {

// The quality choice as a group of toggles: toggle i stands for quality level i. The
// choice is stored under "QualityLevel" (1 when absent) and applied at once and on every
// start, which runs before the menus' own starts (they may hide the settings panel at once).
// A stored level that no toggle stands for leaves the toggles as they are.
class QualitySettingsToggleGroup : public engine::Component {
    CROPLINE_COMPONENT(QualitySettingsToggleGroup, engine::Component)
public:
    std::vector<engine::ComponentRef<engine::Toggle>> AllToggles;
    engine::ComponentRef<engine::ToggleGroup> toggleGroup;

    void SetInitialValue();
    // The index of the first toggle that is on, or -1.
    int GetSelectedToggleIndex();
    // Stores and applies the selected toggle's level; nothing when none is on.
    void SetValue();
    void ResetToDefault();

    static void Bind(engine::TypeBuilder<QualitySettingsToggleGroup>& t);

protected:
    void Start() override;

private:
    void TurnOn(int index);
};

}  // namespace game
