/*
 * Checks that the scene has what the grain job needs, then lays out the whole job as steps: board
 * vehicle 0, pull the trolley under the pipe, fill it, drive to the store and unload. Paths and
 * conditions are functions evaluated while the plan runs, so they use the positions and grain
 * level of that moment. Any missing piece makes Build return false with a reason before a step is
 * added.
 */
#include "game/autoplay/GrainPlan.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/vehicles/VehicleController.h"
#include "game/autoplay/CommonSteps.h"
#include "game/autoplay/PathPlanner.h"
#include "game/autoplay/SceneQuery.h"
#include "game/gameplay/GamePlayController.h"

namespace game::autoplay {

using engine::Vector3;

bool GrainPlan::Build(PilotContext& ctx, MissionPlan& plan, std::string& why) {
    engine::Component* pipe = SceneQuery::ComponentNamed("PipeController");
    engine::Component* store = SceneQuery::ComponentNamed("StoringWheat");
    if (!pipe) {
        why = "the scene has no grain pipe (PipeController)";
        return false;
    }
    if (!store) {
        why = "the scene has no storage house (StoringWheat)";
        return false;
    }
    if (!ctx.hub->Tralli.Get() || !ctx.hub->Threshor.Get() || !ctx.hub->WheatStorePlace.Get()) {
        why = "the hub lacks the trolley, the harvester or the storage place";
        return false;
    }
    // The steps run after Build has returned, so they capture handles and look the components up
    // again on each call instead of keeping these pointers.
    const engine::ObjectHandle pipeObject = pipe->Owner().Handle();
    const engine::ObjectHandle storeObject = store->Owner().Handle();
    auto pipeOf = [pipeObject]() { return SceneQuery::ComponentOn(pipeObject, "PipeController"); };
    auto unloadButton = [storeObject](PilotContext&) {
        return SceneQuery::ReadHandle(SceneQuery::ComponentOn(storeObject, "StoringWheat"),
                                      "UnloadButton");
    };
    auto wheat = [pipeOf]() {
        // Starts at 0 so that a read that writes nothing counts as an empty trolley.
        float w = 0.0f;
        SceneQuery::ReadFloat(pipeOf(), "CurrentWheat", w);
        return w;
    };

    CommonSteps::BoardVehicle(plan, 0);
    CommonSteps::Drive underPipe;
    // DriveAlong has already checked that a vehicle is driven when it calls this, so Driven() is
    // used untested.
    underPipe.path = [pipeObject](PilotContext& c) {
        const Vector3 mouth = SceneQuery::PositionOf(pipeObject);
        const Vector3 from = c.Driven()->Owner().GetTransform().Position();
        Vector3 along = c.hub->Threshor.Get()->GetTransform().Forward();
        along = PathPlanner::GroundDirection({}, along);
        // Come in along the harvester's side from the end nearer the tractor.
        if (PathPlanner::GroundDistance(from, mouth + along * 14.0f) <
            PathPlanner::GroundDistance(from, mouth - along * 14.0f)) {
            along = -along;
        }
        // The path guides the tractor, but the trolley must reach the mouth. With a gap of 5 the
        // path ends 8 past it, so a trolley trailing by that gap gets there before the path runs
        // out.
        const float gap = PathPlanner::GroundDistance(c.Driven()->Owner().GetTransform().Position(),
                                                      SceneQuery::PositionOf(c.hub->Tralli));
        // Round the vehicles to the start of the run only: the run itself passes the
        // harvester close by, on the pipe's line, straight, as a person lines up.
        std::vector<Vector3> path =
            PathPlanner::Avoid(from, {mouth - along * 36.0f}, CommonSteps::Obstacles(c));
        path.push_back(mouth - along * 24.0f);
        path.push_back(mouth - along * 6.0f);
        path.push_back(mouth + along * (gap + 3.0f));
        return path;
    };
    // The path function has already steered round obstacles for the first leg. Leaving this on
    // would make DriveAlong bend the straight run beside the harvester as well.
    underPipe.avoid = false;
    underPipe.cruiseKmh = 7.0f;
    underPipe.holdAtEnd = true;
    // Either sign is enough: grain has begun to arrive, or the trolley is within 0.8 of the pipe
    // on the ground.
    underPipe.until = [pipeObject, wheat](PilotContext& c) {
        return wheat() > 0.0f ||
               PathPlanner::GroundDistance(SceneQuery::PositionOf(c.hub->Tralli),
                                           SceneQuery::PositionOf(pipeObject)) < 0.8f;
    };
    plan.Add("drive the trolley under the pipe", CommonSteps::DriveAlong(underPipe), 120.0f);
    plan.Add("fill the trolley",
             CommonSteps::HoldStill([wheat](PilotContext&) { return wheat() >= 100.0f; }), 40.0f);
    CommonSteps::Drive toStore;
    toStore.path = [](PilotContext& c) {
        // On along the harvester first, clear of it, then to the store.
        const engine::Transform& t = c.Driven()->Owner().GetTransform();
        const Vector3 ahead = t.Position() + PathPlanner::GroundDirection({}, t.Forward()) * 12.0f;
        std::vector<Vector3> path{ahead};
        for (const Vector3& p :
             PathPlanner::Straight(ahead, SceneQuery::PositionOf(c.hub->WheatStorePlace))) {
            path.push_back(p);
        }
        return path;
    };
    toStore.arriveRadius = 1.0f;
    toStore.holdAtEnd = true;
    // Parking is judged by the unload button showing, not by the position reached, so the tractor
    // stands braked at the end until it does.
    toStore.until = [unloadButton](PilotContext& c) { return SceneQuery::Shown(unloadButton(c)); };
    plan.Add("park at the storage house", CommonSteps::DriveAlong(toStore), 150.0f);
    plan.Add("unload the grain", CommonSteps::PressWhenShown(unloadButton), 10.0f);
    // This condition never holds, so the step never reports done and the plan does not finish
    // straight after the unload press.
    plan.Add("wait for the grain to be stored",
             CommonSteps::WaitUntil([](PilotContext&) { return false; }));
    return true;
}

}  // namespace game::autoplay
