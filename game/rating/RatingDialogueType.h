#pragma once

#include "engine/core/TypeBuilder.h"

namespace game {

// The reason a rating prompt is on screen; its buttons reset the counters of that reason.
enum class RatingDialogueType { None = 0, DayBased = 1, LaunchCountBased = 2, EventBaseds = 3 };
CROPLINE_ENUM(RatingDialogueType, "None", "DayBased", "LaunchCountBased", "EventBaseds")

}  // namespace game
