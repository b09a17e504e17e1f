#pragma once

#include <string>

#include "game/autoplay/MissionKind.h"
#include "game/autoplay/MissionPlan.h"

namespace game::autoplay {

// Goods transport: the tractor with trolley parks on the red spot of the level's load
// until the load shows in the trolley, then drives to the sale point the load goes to and
// parks there until the sale completes the level.
class TransportPlan {
public:
    static bool Build(PilotContext& ctx, MissionKind kind, MissionPlan& plan, std::string& why);
};

}  // namespace game::autoplay
