#pragma once

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace engine {

// Which clock an animator and the clips it drives run on: game time (Normal, and
// AnimatePhysics, as animation steps once a frame here), or real time that ignores the time
// scale (UnscaledTime: menus and dialogues over a paused game).
enum class AnimatorUpdateMode : std::int32_t { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
CROPLINE_ENUM(AnimatorUpdateMode, "Normal", "AnimatePhysics", "UnscaledTime")

}  // namespace engine
