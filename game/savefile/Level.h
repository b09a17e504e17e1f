#pragma once

#include <cstdint>

#include "engine/core/TypeBuilder.h"
#include "engine/core/math/Vector3.h"

namespace game {

// One entry of the level list file: where the level starts and how hard it is.
struct Level {
    CROPLINE_RECORD(Level)
    engine::Vector3 StartPosition;
    std::int32_t DifficultyFactor = 0;

    static void Bind(engine::TypeBuilder<Level>& t) {
        t.Field("StartPosition", &Level::StartPosition)
            .Field("DifficultyFactor", &Level::DifficultyFactor);
    }
};

}  // namespace game
