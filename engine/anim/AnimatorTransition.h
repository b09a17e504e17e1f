#pragma once

#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"

namespace engine {

// If / IfNot test a bool or trigger; Greater, Less, Equals and NotEqual compare a float or
// int with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
CROPLINE_ENUM(AnimatorConditionMode, "If", "IfNot", "Greater", "Less", "Equals", "NotEqual")

struct AnimatorCondition {
    CROPLINE_RECORD(AnimatorCondition)
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
    static void Bind(TypeBuilder<AnimatorCondition>& t);
};

// A move from state `from` ("Any" or empty: from every other state) to `to` when all its
// conditions hold and, with hasExitTime, once `exitTime` of the state's clip has played
// (in clip lengths: 0.9 is near the end of the first pass). It cross-fades over `duration`.
struct AnimatorTransition {
    CROPLINE_RECORD(AnimatorTransition)
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float duration = 0.1f;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    static void Bind(TypeBuilder<AnimatorTransition>& t);
};

}  // namespace engine
