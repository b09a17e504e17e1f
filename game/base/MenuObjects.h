#pragma once

#include <string>

#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

// Null-safe steps the menu screens repeat on their designer-set references: a missing
// optional object or text is skipped.
namespace game::menu {

using engine::IsShown;
using engine::SetShown;

inline void SetText(const engine::ComponentRef<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) {
        t->text = std::move(value);
    }
}

inline std::string TextOf(const engine::ComponentRef<engine::Text>& text) {
    engine::Text* t = text.Get();
    return t ? t->text : std::string();
}

}  // namespace game::menu
