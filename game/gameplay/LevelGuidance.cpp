/*
 * Binds the guidance fields by name, so that a level's record can carry them as nested values.
 */
#include "game/gameplay/LevelGuidance.h"

namespace game {

void LevelGuidance::Bind(engine::TypeBuilder<LevelGuidance>& t) {
    t.Field("Objective", &LevelGuidance::Objective)
        .Field("Arrow", &LevelGuidance::Arrow)
        .Field("MapPoint", &LevelGuidance::MapPoint)
        .Field("DebugLine", &LevelGuidance::DebugLine);
}

}  // namespace game
