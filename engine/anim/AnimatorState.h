#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"

namespace engine {

// A pose of an Animator: the clip of its Animation that plays while it is in this state
// (none for an empty name).
struct AnimatorState {
    CROPLINE_RECORD(AnimatorState)
    std::string name;
    std::string clip;
    static void Bind(TypeBuilder<AnimatorState>& t);
};

}  // namespace engine
