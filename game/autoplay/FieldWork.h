#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "game/autoplay/MissionPlan.h"

namespace engine {
class SceneObject;
}

namespace game::autoplay {

// Working a field row by row: the rows over the spots of `field` tagged `tag` (the whole
// area of `field` when `tag` is empty), plot by plot, driven at working speed again and
// again until `done` holds.
class FieldWork {
public:
    static MissionPlan::Step Rows(std::function<engine::SceneObject*(PilotContext&)> field,
                                  std::string tag, float spacing,
                                  std::function<bool(PilotContext&)> done);
    // The row path for the vehicle at `from`: every plot's rows, nearest plot first.
    static std::vector<engine::Vector3> PlanRows(const engine::SceneObject* field,
                                                 const std::string& tag, float spacing,
                                                 engine::Vector3 from, int pass);
};

}  // namespace game::autoplay
