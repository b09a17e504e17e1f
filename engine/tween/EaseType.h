/*
 * Gives each ease curve a fixed number and lists the curve names in the same order for
 * CROPLINE_ENUM. The numbers run from 0 to 32 without gaps, so the name list and the count below
 * have to grow together with the enum.
 */
#pragma once

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace engine {

// The ease curves of the tweening package, by their content names and fixed numbers.
enum class EaseType : std::int32_t {
    // A zero-initialised EaseType is this curve, not linear, which is 21.
    easeInQuad = 0,
    easeOutQuad = 1,
    easeInOutQuad = 2,
    easeInCubic = 3,
    easeOutCubic = 4,
    easeInOutCubic = 5,
    easeInQuart = 6,
    easeOutQuart = 7,
    easeInOutQuart = 8,
    easeInQuint = 9,
    easeOutQuint = 10,
    easeInOutQuint = 11,
    easeInSine = 12,
    easeOutSine = 13,
    easeInOutSine = 14,
    easeInExpo = 15,
    easeOutExpo = 16,
    easeInOutExpo = 17,
    easeInCirc = 18,
    easeOutCirc = 19,
    easeInOutCirc = 20,
    linear = 21,
    spring = 22,
    easeInBounce = 23,
    easeOutBounce = 24,
    easeInOutBounce = 25,
    easeInBack = 26,
    easeOutBack = 27,
    easeInOutBack = 28,
    easeInElastic = 29,
    easeOutElastic = 30,
    easeInOutElastic = 31,
    // Unlike the others it ends where it began, so a tween that uses it as its ease finishes at
    // its start value.
    punch = 32,
};

// Keep the names in the order of the numbers: "easeInQuad" stands first for 0 and "punch" last for
// 32.
CROPLINE_ENUM(EaseType, "easeInQuad", "easeOutQuad", "easeInOutQuad", "easeInCubic", "easeOutCubic",
              "easeInOutCubic", "easeInQuart", "easeOutQuart", "easeInOutQuart", "easeInQuint",
              "easeOutQuint", "easeInOutQuint", "easeInSine", "easeOutSine", "easeInOutSine",
              "easeInExpo", "easeOutExpo", "easeInOutExpo", "easeInCirc", "easeOutCirc",
              "easeInOutCirc", "linear", "spring", "easeInBounce", "easeOutBounce",
              "easeInOutBounce", "easeInBack", "easeOutBack", "easeInOutBack", "easeInElastic",
              "easeOutElastic", "easeInOutElastic", "punch")

constexpr int kEaseTypeCount = 33;

}  // namespace engine
