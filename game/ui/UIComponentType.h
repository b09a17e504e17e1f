#pragma once

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace game {

// The widget kind a style record or a style applier targets. The numbers are stored.
enum class UIComponentType : std::int32_t {
    RectTransform = 0,
    Text = 1,
    Image = 2,
    Button = 3,
    Toggle = 4,
    Slider = 5,
    ScrollBar = 6,
    DropDown = 7,
    InputField = 8,
    ScrollRect = 9,
};
CROPLINE_ENUM(UIComponentType, "RectTransform", "Text", "Image", "Button", "Toggle", "Slider",
              "ScrollBar", "DropDown", "InputField", "ScrollRect")

}  // namespace game
