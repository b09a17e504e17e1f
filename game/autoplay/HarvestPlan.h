#pragma once

#include <string>

#include "game/autoplay/MissionPlan.h"

namespace game::autoplay {

// Harvest: walk to the harvester, drive its front into the cutter, attach and lower it,
// then cut the level's standing crop row by row. With `thenStore` the harvest stops once
// the count is past the target, the pipe is swung out and the farmer gets out, ready for
// the trolley (GrainPlan).
class HarvestPlan {
public:
    static bool Build(PilotContext& ctx, bool thenStore, MissionPlan& plan, std::string& why);
};

}  // namespace game::autoplay
