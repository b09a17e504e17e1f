/*
 * Plans routes on flat ground from points, rectangles and round obstacles, with no state kept
 * between calls. Heights are dropped first, so distances and directions are measured in x and z
 * alone. Paths leave out the starting point: the first leg runs from the vehicle to the first
 * waypoint. Avoid takes a finished path and bends it, so it comes after the methods that lay one
 * out.
 */
#include "game/autoplay/PathPlanner.h"

#include <algorithm>
#include <cmath>

namespace game::autoplay {

using engine::Vector3;

namespace {
Vector3 Flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}
}  // namespace

GroundRect GroundRect::Around(const std::vector<Vector3>& points, float margin) {
    GroundRect r;
    if (points.empty()) {
        // No points give the zero rectangle at the origin, without the margin.
        return r;
    }
    // Starting from a real point keeps the origin out of the rectangle.
    r.minX = r.maxX = points.front().x;
    r.minZ = r.maxZ = points.front().z;
    for (const Vector3& p : points) {
        r.minX = std::min(r.minX, p.x);
        r.maxX = std::max(r.maxX, p.x);
        r.minZ = std::min(r.minZ, p.z);
        r.maxZ = std::max(r.maxZ, p.z);
    }
    r.minX -= margin;
    r.minZ -= margin;
    r.maxX += margin;
    r.maxZ += margin;
    return r;
}

Vector3 PathPlanner::GroundDirection(Vector3 a, Vector3 b) {
    Vector3 d = Flat(b - a);
    const float len = d.Length();
    // Points closer than 0.0001 have no usable direction, and dividing by their distance could
    // give infinite or invalid numbers.
    return len < 1e-4f ? Vector3{0.0f, 0.0f, 1.0f} : d / len;
}

// Forward (0, 0, 1) gives (1, 0, 0). The length is kept, so a unit direction stays a unit
// direction.
Vector3 PathPlanner::RightOf(Vector3 direction) {
    return {direction.z, 0.0f, -direction.x};
}

float PathPlanner::GroundDistance(Vector3 a, Vector3 b) {
    return Flat(b - a).Length();
}

std::vector<Vector3> PathPlanner::Straight(Vector3 from, Vector3 to) {
    std::vector<Vector3> path;
    if (GroundDistance(from, to) > 30.0f) {
        path.push_back(Flat(Vector3::Lerp(from, to, 0.5f)));
    }
    path.push_back(Flat(to));
    return path;
}

std::vector<Vector3> PathPlanner::Rows(const GroundRect& area, float spacing, float overrun,
                                       Vector3 start) {
    std::vector<Vector3> path;
    // A zero or tiny spacing would otherwise divide by zero below or ask for a huge number of
    // rows.
    spacing = std::max(spacing, 0.5f);
    const bool alongZ = area.Depth() >= area.Width();
    // Across: the axis rows are spread over; along: the axis each row runs on.
    const float acrossMin = alongZ ? area.minX : area.minZ;
    const float acrossMax = alongZ ? area.maxX : area.maxZ;
    const float alongMin = (alongZ ? area.minZ : area.minX) - overrun;
    const float alongMax = (alongZ ? area.maxZ : area.maxX) + overrun;
    const float span = acrossMax - acrossMin;
    // Rounds up so that rows never lie wider apart than the spacing: a span of 10 with spacing 3
    // gives 4 rows, 2.5 apart, at 1.25, 3.75, 6.25 and 8.75 from the edge. The small subtraction
    // stops a rounding error from adding a row when the span is an exact multiple.
    const int rows = std::max(1, static_cast<int>(std::ceil(span / spacing - 1e-3f)));
    const float step = rows > 1 ? span / static_cast<float>(rows) : 0.0f;
    auto across = [&](int row) {
        return rows > 1 ? acrossMin + step * (static_cast<float>(row) + 0.5f)
                        : (acrossMin + acrossMax) * 0.5f;
    };
    auto point = [&](float a, float along) {
        return alongZ ? Vector3{a, 0.0f, along} : Vector3{along, 0.0f, a};
    };

    // Interleaved order, then turned round when the start is nearer the far side.
    std::vector<int> order;
    // Rounded up, so an odd count leaves the first half one row longer: 5 rows are visited as 0,
    // 3, 1, 4, 2.
    const int half = (rows + 1) / 2;
    for (int i = 0; i < half; ++i) {
        order.push_back(i);
        if (i + half < rows) {
            order.push_back(i + half);
        }
    }
    const float startAcross = alongZ ? start.x : start.z;
    if (std::fabs(startAcross - acrossMax) < std::fabs(startAcross - acrossMin)) {
        for (int& r : order) {
            // Mirrors the row numbers but keeps the interleaving: 0, 3, 1, 4, 2 becomes 4, 1, 3,
            // 0, 2.
            r = rows - 1 - r;
        }
    }
    const float startAlong = alongZ ? start.z : start.x;
    bool up = std::fabs(startAlong - alongMin) <= std::fabs(startAlong - alongMax);
    for (int r : order) {
        const float a = across(r);
        path.push_back(point(a, up ? alongMin : alongMax));
        path.push_back(point(a, up ? alongMax : alongMin));
        // Each row is driven against the one before, so it begins at the end where the last one
        // finished.
        up = !up;
    }
    return path;
}

Vector3 PathPlanner::ReachPoint(Vector3 target, const std::vector<Vector3>& others, float reach,
                                float radius, Vector3 from) {
    constexpr int Around = 16;
    Vector3 best = Flat(target), farthest = Flat(target);
    float bestFrom = 1e30f, farthestClear = -1.0f;
    // Tries 16 points, 22.5 degrees apart, and tracks two candidates at once: the nearest clear
    // one and the one with the most room. With no others, clear stays at 1e30, so each point
    // passes and the nearest to the start wins.
    for (int i = 0; i < Around; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / Around;
        const Vector3 p = Flat(target) + Vector3{std::sin(a), 0.0f, std::cos(a)} * radius;
        float clear = 1e30f;
        for (const Vector3& o : others) {
            clear = std::min(clear, GroundDistance(p, o));
        }
        if (clear > reach && GroundDistance(p, from) < bestFrom) {
            bestFrom = GroundDistance(p, from);
            best = p;
        }
        if (clear > farthestClear) {
            farthestClear = clear;
            farthest = p;
        }
    }
    // bestFrom still holds its huge starting value when no point was clear.
    return bestFrom < 1e29f ? best : farthest;
}

// Grows each group from its first ungrouped point through neighbours of neighbours, so a group can
// be wider than the gap: points at x 0, 4 and 8 with a gap of 5 form one group.
std::vector<std::vector<Vector3>> PathPlanner::Clusters(const std::vector<Vector3>& points,
                                                        float gap) {
    std::vector<int> group(points.size(), -1);
    std::vector<std::vector<Vector3>> out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (group[i] >= 0) {
            continue;
        }
        const int g = static_cast<int>(out.size());
        out.emplace_back();
        std::vector<std::size_t> open{i};
        group[i] = g;
        while (!open.empty()) {
            const std::size_t k = open.back();
            open.pop_back();
            out.back().push_back(points[k]);
            for (std::size_t j = 0; j < points.size(); ++j) {
                if (group[j] < 0 && GroundDistance(points[k], points[j]) <= gap) {
                    // Marked when queued rather than when taken out, so a point near several
                    // others is added only once.
                    group[j] = g;
                    open.push_back(j);
                }
            }
        }
    }
    return out;
}

std::vector<Vector3> PathPlanner::Avoid(Vector3 from, std::vector<Vector3> path,
                                        const std::vector<Obstacle>& obstacles) {
    // Each added point splits a leg; a bound keeps a crowded yard from growing it forever.
    for (int added = 0; added < 16;) {
        bool changed = false;
        Vector3 a = Flat(from);
        for (std::size_t i = 0; i < path.size() && !changed; ++i) {
            const Vector3 b = Flat(path[i]);
            const Vector3 ab = b - a;
            const float len2 = Vector3::Dot(ab, ab);
            for (const Obstacle& o : obstacles) {
                const Vector3 c = Flat(o.center);
                // A leg of almost no length is skipped too, as its squared length is a divisor
                // below.
                if (GroundDistance(c, a) < o.radius || GroundDistance(c, b) < o.radius ||
                    len2 < 1e-6f) {
                    continue;
                }
                // Finds the point of the leg nearest the obstacle, held between the two ends. For
                // a leg from (0, 0) to (0, 20) in x and z and an obstacle at (1, 10) with radius
                // 3, t is 0.5, the nearest point is (0, 10) and the added waypoint is (-3, 10).
                const float t = std::clamp(Vector3::Dot(c - a, ab) / len2, 0.0f, 1.0f);
                const Vector3 closest = a + ab * t;
                const float d = GroundDistance(closest, c);
                if (d >= o.radius) {
                    continue;
                }
                // A leg straight through the centre leans to neither side, so it passes on the
                // right.
                Vector3 side = d > 1e-3f ? (closest - c) / d : RightOf(ab / std::sqrt(len2));
                path.insert(path.begin() + static_cast<std::ptrdiff_t>(i),
                            c + side * (o.radius + 1.0f));
                // Ends the scan so that the next round starts again from the first leg: both
                // halves of the split leg must be tested against each obstacle.
                changed = true;
                ++added;
                break;
            }
            a = b;
        }
        if (!changed) {
            break;
        }
    }
    return path;
}

PathPlanner::HitchApproach PathPlanner::Hitch(Vector3 from, Vector3 forward, Vector3 implement,
                                              float standOff) {
    const Vector3 h = GroundDirection(from, implement);
    const Vector3 p = RightOf(h);
    const Vector3 at = Flat(implement);
    HitchApproach a;
    a.reverseTarget = at;
    const Vector3 f = GroundDirection({}, forward);
    const Vector3 rel = at - Flat(from);
    const float behind = -Vector3::Dot(rel, f);
    const float aside = std::fabs(Vector3::Dot(rel, RightOf(f)));
    // Facing +z at the origin, an implement at x 1, z -10 is 10 behind and 1 aside, so no forward
    // waypoints are needed.
    if (behind > 0.0f && behind < 25.0f && aside < 1.5f) {
        return a;  // straight back onto it
    }
    // The lead-in point lies 8 short of the implement, so it is left out when the tractor is
    // already close. From the origin to an implement at x 0, z 20 with a stand-off of 10, the path
    // is (6, 12), (6, 20), (3, 25), (0, 30) in x and z.
    if (GroundDistance(from, implement) > 12.0f) {
        a.forward.push_back(at - h * 8.0f + p * 6.0f);
    }
    a.forward.push_back(at + p * 6.0f);
    a.forward.push_back(at + h * (standOff * 0.5f) + p * 3.0f);
    a.forward.push_back(at + h * standOff);
    return a;
}

}  // namespace game::autoplay
