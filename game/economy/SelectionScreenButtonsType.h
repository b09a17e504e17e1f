#pragma once

#include "engine/core/TypeBuilder.h"

namespace game {

// The layouts of the framework's level selection buttons; the value is the index of the
// layout's parent on the selection screen (CustomIndex: an index set separately).
enum class SelectionScreenButtonsType {
    SimpleButtons = 0,
    ScrollableButtons = 1,
    ExtraOption1 = 2,
    ExtraOption2 = 3,
    ExtraOption3 = 4,
    CustomIndex = 5
};
CROPLINE_ENUM(SelectionScreenButtonsType, "SimpleButtons", "ScrollableButtons", "ExtraOption1",
              "ExtraOption2", "ExtraOption3", "CustomIndex")

}  // namespace game
