#pragma once

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace game {

// The order in which a cycling display moves through its entries.
enum class DisplayType : std::int32_t { Sequential = 0, Random = 1 };
CROPLINE_ENUM(DisplayType, "Sequential", "Random")

}  // namespace game
