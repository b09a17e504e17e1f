#pragma once

#include "engine/core/TypeBuilder.h"

namespace game {

// How the rating prompt combines its day and launch conditions at a launch.
enum class ConditionType { AND = 0, OR = 1 };
CROPLINE_ENUM(ConditionType, "AND", "OR")

}  // namespace game
