#pragma once

#include <string>

#include "game/autoplay/MissionPlan.h"

namespace game::autoplay {

// Grain: the tractor with trolley is driven alongside the harvester so the trolley stands
// under the swung-out pipe, waits there until it is full, then goes to the storage house,
// parks on its place and presses unload.
class GrainPlan {
public:
    static bool Build(PilotContext& ctx, MissionPlan& plan, std::string& why);
};

}  // namespace game::autoplay
