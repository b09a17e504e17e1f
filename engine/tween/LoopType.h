#pragma once

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace engine {

// How a tween repeats: once, from the start again, or back and forth.
enum class LoopType : std::int32_t { none = 0, loop = 1, pingPong = 2 };
CROPLINE_ENUM(LoopType, "none", "loop", "pingPong")

}  // namespace engine
