/*
 * Plans row paths over a field and wraps them in a mission step that drives them until a condition
 * holds. PlanRows picks the plots, orders them and joins their rows into one path. The step made
 * by Rows plans on its first tick and again whenever the driver arrives, each time from the
 * vehicle's current position, and passes the driver's output to the vehicle's input. The pass
 * count decides both when to give up and whether the rows are shifted.
 */
#include "game/autoplay/FieldWork.h"

#include <algorithm>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/vehicles/StandardInput.h"
#include "engine/vehicles/VehicleController.h"
#include "game/autoplay/PathPlanner.h"
#include "game/autoplay/SceneQuery.h"

namespace game::autoplay {

using engine::Vector3;

std::vector<Vector3> FieldWork::PlanRows(const engine::SceneObject* field, const std::string& tag,
                                         float spacing, Vector3 from, int pass) {
    std::vector<GroundRect> plots;
    if (!tag.empty() && field) {
        for (const auto& group :
             PathPlanner::Clusters(SceneQuery::TaggedUnder(field, tag, false), 8.0f)) {
            plots.push_back(GroundRect::Around(group, 0.5f));
        }
    } else if (!tag.empty()) {
        // No field named: the shown spots of the tag nearest the vehicle.
        std::vector<Vector3> spots;
        for (const engine::SceneObject* o : engine::World::Current().FindAllWithTag(tag)) {
            if (o->ActiveInHierarchy()) {
                spots.push_back(o->GetTransform().Position());
            }
        }
        // Keeps one plot at most, the one whose centre is nearest `from`; on a tie the earlier one
        // stays.
        float best = 1e30f;
        for (const auto& group : PathPlanner::Clusters(spots, 8.0f)) {
            const GroundRect r = GroundRect::Around(group, 0.5f);
            const float d = PathPlanner::GroundDistance(from, r.Center());
            if (d < best) {
                best = d;
                plots.assign(1, r);
            }
        }
    }
    // Covers an empty tag as well as a tag that gave no plot. With neither plots nor field the
    // path stays empty, which the step in Rows reports as a failure.
    if (plots.empty() && field) {
        plots.push_back(SceneQuery::AreaOf(field));
    }
    if (plots.empty()) {
        return {};
    }
    // Later passes shift the rows by half a row, to reach what the first pass missed.
    const float shift = (pass % 2 == 1) ? spacing * 0.5f : 0.0f;
    std::vector<Vector3> path;
    Vector3 at = from;
    std::vector<bool> used(plots.size(), false);
    // Greedy order: the next plot is the unused one whose centre is nearest to where the previous
    // plot's rows ended.
    for (std::size_t n = 0; n < plots.size(); ++n) {
        std::size_t best = 0;
        float bestD = 1e30f;
        for (std::size_t i = 0; i < plots.size(); ++i) {
            const float d = PathPlanner::GroundDistance(at, plots[i].Center());
            if (!used[i] && d < bestD) {
                bestD = d;
                best = i;
            }
        }
        used[best] = true;
        GroundRect r = plots[best];
        // Only the low edges move, so the far edges still bound the rows. With spacing 4 an odd
        // pass starts 2 further in on both axes.
        r.minX += shift;
        r.minZ += shift;
        for (const Vector3& p : PathPlanner::Rows(r, spacing, 7.0f, at)) {
            path.push_back(p);
        }
        if (!path.empty()) {
            at = path.back();
        }
    }
    return path;
}

MissionPlan::Step FieldWork::Rows(std::function<engine::SceneObject*(PilotContext&)> field,
                                  std::string tag, float spacing,
                                  std::function<bool(PilotContext&)> done) {
    // Shared, so copies of the step count the same passes, and held by pointer because the const
    // lambda could not change a plain captured int.
    auto pass = std::make_shared<int>(0);
    return [field, tag, spacing, done, pass](PilotContext& ctx) {
        // Tested before the vehicle is looked up, so the step can finish even when nothing is
        // being driven.
        if (done(ctx)) {
            return StepResult::Done();
        }
        engine::VehicleController* v = ctx.Driven();
        engine::StandardInput* in = ctx.Input();
        if (!v || !in) {
            return StepResult::Failed("no vehicle is being driven");
        }
        if (ctx.firstTick || ctx.driver.Arrived()) {
            // Passes 0 to 5 get a path; needing a seventh is the failure. The count goes up only
            // after a path has been set.
            if (*pass >= 6) {
                return StepResult::Failed("the field is worked over six times without the target");
            }
            VehicleDriver::Settings s = SceneQuery::DriverSettingsFor(*v);
            s.cruiseKmh = std::min(s.cruiseKmh, 12.0f);
            // A wheelbase of 3 gives a lookahead of 4.5, while a wheelbase of 2 would give 3 and
            // is raised to 3.5.
            s.lookahead = std::max(3.5f, s.wheelbase * 1.5f);
            s.arriveRadius = 1.5f;
            ctx.driver.Configure() = s;
            std::vector<Vector3> rows =
                PlanRows(field(ctx), tag, spacing, v->Owner().GetTransform().Position(), *pass);
            if (rows.empty()) {
                return StepResult::Failed("there is no field to work");
            }
            ctx.driver.SetPath(std::move(rows), false, false);
            ++*pass;
        }
        ctx.hands.Drive(ctx.driver.Update(SceneQuery::PoseOf(*v), ctx.dt), *in);
        if (ctx.driver.GaveUp()) {
            return StepResult::Failed("the vehicle is stuck in the field");
        }
        return StepResult::Running();
    };
}

}  // namespace game::autoplay
