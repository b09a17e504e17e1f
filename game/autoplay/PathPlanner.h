#pragma once

#include <vector>

#include "engine/core/math/Vector3.h"

namespace game::autoplay {

// A rectangle on the ground (x and z; y is ignored).
struct GroundRect {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    float Width() const { return maxX - minX; }
    float Depth() const { return maxZ - minZ; }
    engine::Vector3 Center() const { return {(minX + maxX) * 0.5f, 0.0f, (minZ + maxZ) * 0.5f}; }
    // The smallest rectangle around `points`, grown by `margin` on every side.
    static GroundRect Around(const std::vector<engine::Vector3>& points, float margin = 0.0f);
};

// Something round to keep clear of: a vehicle or an implement standing on the way.
struct Obstacle {
    engine::Vector3 center;
    float radius = 0.0f;
};

// Paths on flat ground as lists of waypoints (y is left 0: the driver follows them in x and
// z only). Everything here is pure geometry, so a plan can be checked without a scene.
class PathPlanner {
public:
    // Heading-free drive from `from` to `to`: the end point, with an extra point half way
    // when the distance is long, so the driver's progress along it can be measured.
    static std::vector<engine::Vector3> Straight(engine::Vector3 from, engine::Vector3 to);

    // Rows across `area` for field work: parallel passes along the longer side, `spacing`
    // apart (the worked width), each run `overrun` beyond both edges so the vehicle is
    // straight when it enters the next row. Rows are visited in an interleaved order (0, h,
    // 1, h+1, ... with h half the rows) so that consecutive rows lie far enough apart for
    // the turn between them. The first row is the one nearest `start`, driven from the end
    // nearest it.
    static std::vector<engine::Vector3> Rows(const GroundRect& area, float spacing, float overrun,
                                             engine::Vector3 start);

    // How a tractor that stands at `from` backs its hitch up to an implement lying at
    // `implement`: it passes the implement on one side and stops `standOff` beyond it,
    // heading away from it (the forward waypoints); it then reverses towards `implement`.
    struct HitchApproach {
        std::vector<engine::Vector3> forward;
        engine::Vector3 reverseTarget;
    };
    // When the implement already lies behind the tractor (facing `forward`), nearly in
    // line, the tractor only backs up to it.
    static HitchApproach Hitch(engine::Vector3 from, engine::Vector3 forward,
                               engine::Vector3 implement, float standOff);

    // Where to stand to be within `reach` of `target` and farther than `reach` from every
    // one of `others` (so a reach check that takes the first vehicle in reach offers this
    // one): of the points `radius` from the target all round, the one nearest `from` that
    // is clear of the others; the one farthest from them when none is clear.
    static engine::Vector3 ReachPoint(engine::Vector3 target,
                                      const std::vector<engine::Vector3>& others, float reach,
                                      float radius, engine::Vector3 from);

    // Groups points lying within `gap` of one another (two plots of one level are two
    // groups), in the order of their first point.
    static std::vector<std::vector<engine::Vector3>> Clusters(
        const std::vector<engine::Vector3>& points, float gap);

    // The path from `from` with waypoints added round each obstacle a leg passes closer to
    // than its radius (passing on the side the leg already leans to). Obstacles holding the
    // start or a waypoint are left alone: the vehicle is there already, or is meant to be.
    static std::vector<engine::Vector3> Avoid(engine::Vector3 from,
                                              std::vector<engine::Vector3> path,
                                              const std::vector<Obstacle>& obstacles);

    // Unit direction from `a` to `b` on the ground; forward (0, 0, 1) when they coincide.
    static engine::Vector3 GroundDirection(engine::Vector3 a, engine::Vector3 b);
    // The ground direction turned a quarter to the right (as seen from above, +z forward,
    // +x right).
    static engine::Vector3 RightOf(engine::Vector3 direction);
    static float GroundDistance(engine::Vector3 a, engine::Vector3 b);
};

}  // namespace game::autoplay
