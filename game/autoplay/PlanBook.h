#pragma once

#include "game/autoplay/MissionKind.h"
#include "game/autoplay/MissionPlan.h"

namespace game::autoplay {

// The plan for a level's mission kind; false (and `why`) when the scene lacks what the
// mission needs.
class PlanBook {
public:
    static bool Build(MissionKind kind, PilotContext& ctx, MissionPlan& plan, std::string& why);
};

}  // namespace game::autoplay
