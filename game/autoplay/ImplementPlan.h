#pragma once

#include <string>

#include "game/autoplay/MissionKind.h"
#include "game/autoplay/MissionPlan.h"

namespace game::autoplay {

// Plough, sow, water, spray: walk to the tractor, back its hitch up to the level's
// implement, attach it, put it to work (lower or shower on) and drive the level's field
// row by row until the level completes.
class ImplementPlan {
public:
    static bool Build(PilotContext& ctx, MissionKind kind, MissionPlan& plan, std::string& why);
};

}  // namespace game::autoplay
