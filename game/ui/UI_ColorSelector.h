#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/ui/UI_ColorBlock.h"

namespace game {

// Publishes its colour block as the stored UI colour theme, every frame, so every themed
// widget of this scene and of later ones takes it.
class UI_ColorSelector : public engine::Component {
    CROPLINE_COMPONENT(UI_ColorSelector, engine::Component)
public:
    UI_ColorBlock SelectedColorBlock;

    // Stores the four channels of `c` under `prefix` + "R", "G", "B" and "A".
    static void SetColorWithPrefix(const std::string& prefix, engine::Color c);
    // A button target that does nothing.
    void SetColor(int index);

    static void Bind(engine::TypeBuilder<UI_ColorSelector>& t);

protected:
    void Update() override;
};

}  // namespace game
