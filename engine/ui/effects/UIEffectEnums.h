#pragma once

#include <cstdint>

#include "engine/core/TypeBuilder.h"

// Settings of the widget effects. Their values are fixed: style records and scenes store
// them as numbers.

namespace engine {

// How a gradient runs across its area: left to right, top to bottom, along an angle, or
// from four corners.
enum class GradientDirection : std::int32_t {
    Horizontal = 0,
    Vertical = 1,
    Angle = 2,
    Diagonal = 3
};
CROPLINE_ENUM(GradientDirection, "Horizontal", "Vertical", "Angle", "Diagonal")

// The area a gradient spans: the layout rectangle, the bounds of the drawn geometry, or
// each quad (each letter of a text) on its own.
enum class GradientStyle : std::int32_t { Rect = 0, Fit = 1, Split = 2 };
CROPLINE_ENUM(GradientStyle, "Rect", "Fit", "Split")

// The space gradient colours are blended in; Uninitialized blends as Gamma does.
enum class GradientColorSpace : std::int32_t { Uninitialized = -1, Gamma = 0, Linear = 1 };
CROPLINE_ENUM(GradientColorSpace, {"Uninitialized", -1}, {"Gamma", 0}, {"Linear", 1})

// The area a moving shine crosses: the layout rectangle, the bounds of the drawn geometry,
// or each quad (each letter) on its own.
enum class ShineEffectArea : std::int32_t { RectTransform = 0, Fit = 1, Character = 2 };
CROPLINE_ENUM(ShineEffectArea, "RectTransform", "Fit", "Character")

// Which clock drives an animated effect: game time, game time (physics-rate animations
// share it here), or real time.
enum class EffectUpdateMode : std::int32_t { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
CROPLINE_ENUM(EffectUpdateMode, "Normal", "AnimatePhysics", "UnscaledTime")

enum class SoftShadowBlendMode : std::int32_t { Normal = 0, Additive = 1, Multiply = 2 };
CROPLINE_ENUM(SoftShadowBlendMode, "Normal", "Additive", "Multiply")

// The colour a soft shadow starts from: the caster's colours, the shadow colour alone,
// black or white (each with the shadow colour's alpha); Plugin behaves as ShadowColor.
enum class ColorBleedMode : std::int32_t {
    ImageColor = 0,
    ShadowColor = 1,
    Black = 2,
    White = 3,
    Plugin = 4
};
CROPLINE_ENUM(ColorBleedMode, "ImageColor", "ShadowColor", "Black", "White", "Plugin")

}  // namespace engine
