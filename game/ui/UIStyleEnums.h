#pragma once

#include <cstdint>

#include "engine/core/TypeBuilder.h"

// Enums that only the style records use. Their numbers are stored.

namespace game {

// Which clock an animator (or an animated effect) follows.
enum class AnimatorUpdateMode : std::int32_t { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
CROPLINE_ENUM(AnimatorUpdateMode, "Normal", "AnimatePhysics", "UnscaledTime")

// When an animator stops animating an object that is off screen.
enum class AnimatorCullingMode : std::int32_t {
    AlwaysAnimate = 0,
    CullUpdateTransforms = 1,
    CullCompletely = 2,
};
CROPLINE_ENUM(AnimatorCullingMode, "AlwaysAnimate", "CullUpdateTransforms", "CullCompletely")

// Whether a soft shadow falls outside the widget or inside it.
enum class SoftShadowType : std::int32_t { OuterShadow = 0, InnerShadow = 1 };
CROPLINE_ENUM(SoftShadowType, "OuterShadow", "InnerShadow")

}  // namespace game
