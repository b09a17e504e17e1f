/*
 * Turns the position of the switched-on toggle in AllToggles into the quality level. Starting and
 * resetting both switch a toggle on by index and then run SetValue, which reads the selection back
 * from the toggles, stores it and applies it. The toggles are thus the source of what is applied,
 * not the number that was asked for.
 */
#include "game/graphics/QualitySettingsToggleGroup.h"

#include "engine/core/FrameOrder.h"
#include "engine/render/QualitySettings.h"
#include "game/base/StoredKeys.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(QualitySettingsToggleGroup)

void QualitySettingsToggleGroup::Bind(engine::TypeBuilder<QualitySettingsToggleGroup>& t) {
    t.Field("AllToggles", &QualitySettingsToggleGroup::AllToggles)
        .Field("toggleGroup", &QualitySettingsToggleGroup::toggleGroup)
        .Method("SetInitialValue", &QualitySettingsToggleGroup::SetInitialValue)
        .Method("GetSelectedToggleIndex", &QualitySettingsToggleGroup::GetSelectedToggleIndex)
        .Method("SetValue", &QualitySettingsToggleGroup::SetValue)
        .Method("ResetToDefault", &QualitySettingsToggleGroup::ResetToDefault)
        // The stored level is applied before a menu hides the settings panel it sits on.
        .ExecutionOrder(engine::frame_order::kSceneHubs);
}

void QualitySettingsToggleGroup::Start() {
    SetInitialValue();
}

// Only switches a toggle on; nothing in this class switches the others off. With toggles 1 and 3
// both on, GetSelectedToggleIndex gives 1, so level 3 counts only once toggle 1 is off.
void QualitySettingsToggleGroup::TurnOn(int index) {
    if (index < 0 || index >= static_cast<int>(AllToggles.size())) {
        return;
    }
    if (engine::Toggle* toggle = AllToggles[static_cast<std::size_t>(index)].Get()) {
        toggle->SetIsOn(true);
    }
}

void QualitySettingsToggleGroup::SetInitialValue() {
    if (!StoredKeys::Has(StoredKeys::QualityLevel)) {
        StoredKeys::Set(StoredKeys::QualityLevel, engine::QualitySettings::kDefaultLevel);
    }
    // With four toggles and a stored level of 7 this does nothing, and SetValue then stores the
    // level of the toggle that is on in place of the 7. If no toggle is on, the 7 stays stored and
    // no level is applied.
    TurnOn(StoredKeys::Get(StoredKeys::QualityLevel));
    SetValue();
}

int QualitySettingsToggleGroup::GetSelectedToggleIndex() {
    for (std::size_t i = 0; i < AllToggles.size(); ++i) {
        if (engine::Toggle* toggle = AllToggles[i].Get(); toggle && toggle->isOn()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void QualitySettingsToggleGroup::SetValue() {
    const int index = GetSelectedToggleIndex();
    if (index < 0) {
        return;
    }
    StoredKeys::Set(StoredKeys::QualityLevel, index);
    engine::QualitySettings::SetQualityLevel(index, true);
}

void QualitySettingsToggleGroup::ResetToDefault() {
    TurnOn(engine::QualitySettings::kDefaultLevel);
    SetValue();
}

}  // namespace game
