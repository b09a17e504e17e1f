#pragma once

#include <cstdint>
#include <string>

#include "engine/core/TypeBuilder.h"

namespace game {

// What one step of a level's mission shows when that level sets it: the objective text, the
// guidance arrow and map marker switched to (the last ones hidden first), and a debug line.
// A guidance without an objective is none: the step keeps what it would show anyway.
struct LevelGuidance {
    CROPLINE_RECORD(LevelGuidance)

    std::string Objective;
    // -1: no arrow or marker of its own.
    std::int32_t Arrow = -1;
    std::int32_t MapPoint = -1;
    std::string DebugLine;  // empty: none

    bool Given() const { return !Objective.empty(); }

    static void Bind(engine::TypeBuilder<LevelGuidance>& t);
};

}  // namespace game
