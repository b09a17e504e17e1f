/*
 * Carries one number, the quality level, between the dropdown, the stored key and the renderer. On
 * start the dropdown is looked up on the component's own object and filled if it is empty, then
 * the stored level is put into it. From there SetValue reads the level back, stores it and applies
 * it, and a reset takes the same path from the default level.
 */
#include "game/graphics/QualitySettingsDropDown.h"

#include "engine/core/FrameOrder.h"
#include "engine/core/SceneObject.h"
#include "engine/render/QualitySettings.h"
#include "game/base/StoredKeys.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(QualitySettingsDropDown)

void QualitySettingsDropDown::Bind(engine::TypeBuilder<QualitySettingsDropDown>& t) {
    t.Method("SetInitialValue", &QualitySettingsDropDown::SetInitialValue)
        .Method("SetValue", &QualitySettingsDropDown::SetValue)
        .Method("ResetToDefault", &QualitySettingsDropDown::ResetToDefault)
        // The stored level is applied before a menu hides the settings panel it sits on.
        .ExecutionOrder(engine::frame_order::kSceneHubs);
}

void QualitySettingsDropDown::Start() {
    quality_ = Owner().GetComponent<engine::Dropdown>();
    // Options that are already there are kept as they are, so their order has to match the
    // renderer's levels: picking option 2 applies level 2 whatever its label says.
    if (engine::Dropdown* dropdown = quality_.Get(); dropdown && dropdown->options.empty()) {
        for (const std::string& name : engine::QualitySettings::Names()) {
            dropdown->AddOption(name);
        }
    }
    SetInitialValue();
}

void QualitySettingsDropDown::SetInitialValue() {
    if (!StoredKeys::Has(StoredKeys::QualityLevel)) {
        StoredKeys::Set(StoredKeys::QualityLevel, engine::QualitySettings::kDefaultLevel);
    }
    if (engine::Dropdown* dropdown = quality_.Get()) {
        dropdown->SetValue(StoredKeys::Get(StoredKeys::QualityLevel));
    }
    // Applies the level just shown. Without a dropdown SetValue returns early, so an absent key
    // still gets its default but no level is applied.
    SetValue();
}

void QualitySettingsDropDown::SetValue() {
    engine::Dropdown* dropdown = quality_.Get();
    if (!dropdown) {
        return;
    }
    const int level = dropdown->value();
    StoredKeys::Set(StoredKeys::QualityLevel, level);
    engine::QualitySettings::SetQualityLevel(level, true);
}

void QualitySettingsDropDown::ResetToDefault() {
    if (engine::Dropdown* dropdown = quality_.Get()) {
        dropdown->SetValue(engine::QualitySettings::kDefaultLevel);
    }
    SetValue();
}

}  // namespace game
