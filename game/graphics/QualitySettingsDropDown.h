#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Dropdown.h"

namespace game {

// The quality choice as a dropdown: option i stands for the renderer's quality level i.
// The choice is stored under "QualityLevel" (1 when absent) and applied at once and on
// every start, which runs before the menus' own starts (they may hide the settings panel
// at once). A dropdown without options gets one per quality level, named as the renderer
// names them.
class QualitySettingsDropDown : public engine::Component {
    CROPLINE_COMPONENT(QualitySettingsDropDown, engine::Component)
public:
    // Stores 1 when the key is absent, shows the stored level, then SetValue.
    void SetInitialValue();
    // Stores the dropdown's value and applies that quality level. Wired to its change.
    void SetValue();
    void ResetToDefault();

    engine::Dropdown* Quality() const { return quality_.Get(); }

    static void Bind(engine::TypeBuilder<QualitySettingsDropDown>& t);

protected:
    void Start() override;

private:
    engine::ComponentRef<engine::Dropdown> quality_;
};

}  // namespace game
