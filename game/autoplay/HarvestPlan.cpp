/*
 * Builds the harvest: board the harvester, drive to the cutter, attach and lower it, then cut
 * rows, and with `thenStore` also swing out the pipe and leave the vehicle. Build refuses before
 * adding steps when the scene has no usable CropCutter. The steps share one lookup of that
 * component and take their buttons and flags from it as they run.
 */
#include "game/autoplay/HarvestPlan.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/vehicles/VehicleController.h"
#include "game/autoplay/CommonSteps.h"
#include "game/autoplay/FieldWork.h"
#include "game/autoplay/PathPlanner.h"
#include "game/autoplay/SceneQuery.h"
#include "game/fieldwork/CropCutter.h"
#include "game/gameplay/LevelInfo.h"

namespace game::autoplay {

bool HarvestPlan::Build(PilotContext& /*ctx*/, bool thenStore, MissionPlan& plan,
                        std::string& why) {
    CropCutter* found = engine::World::Current().FindObjectOfType<CropCutter>();
    if (!found || !found->HCutter.Get()) {
        why = "the scene has no harvester cutter (CropCutter with its HCutter)";
        return false;
    }
    // The steps run after this call returns, so they keep a handle and fetch the component anew
    // each time.
    const engine::ObjectHandle cutterObject = found->Owner().Handle();
    auto cutter = [cutterObject]() {
        engine::SceneObject* o = cutterObject.Get();
        return o ? o->GetComponent<CropCutter>() : nullptr;
    };

    CommonSteps::BoardVehicle(plan, 1);
    CommonSteps::Drive toCutter;
    toCutter.path = [cutter](PilotContext& c) {
        const engine::Vector3 from = c.Driven()->Owner().GetTransform().Position();
        return PathPlanner::Straight(from, SceneQuery::PositionOf(cutter()->HCutter));
    };
    toCutter.cruiseKmh = 8.0f;
    toCutter.arriveRadius = 0.8f;
    // The cutter's button appearing is what ends the drive, since the next step needs it to press.
    toCutter.until = [cutter](PilotContext&) { return SceneQuery::Shown(cutter()->CutterButton); };
    toCutter.failAtEnd = true;
    plan.Add("drive to the cutter", CommonSteps::DriveAlong(toCutter), 120.0f);
    plan.Add(
        "attach the cutter",
        CommonSteps::PressWhenShown([cutter](PilotContext&) { return cutter()->CutterButton; },
                                    [cutter](PilotContext&) { return cutter()->isCutterAttach; }),
        10.0f);
    plan.Add(
        "lower the cutter",
        CommonSteps::PressWhenShown([cutter](PilotContext&) { return cutter()->CutterupDown; },
                                    [cutter](PilotContext&) { return cutter()->isCutterDown; }),
        10.0f);
    // The level's own crop; a level that names none harvests the standing crop nearest.
    auto field = [](PilotContext& c) { return c.level->Crops.Get(); };
    // Without `thenStore` this is never true, so the rows go on until the level ends or the row
    // step gives up. With it the count must pass the target, not just meet it: a target of 50 is
    // done at 51.
    auto harvested = [cutter, thenStore](PilotContext& c) {
        return thenStore &&
               static_cast<float>(cutter()->CropsCultivated) > c.level->MinCropsToCultivate;
    };
    plan.Add("harvest the crop", FieldWork::Rows(field, "Crop", 4.0f, harvested), 300.0f);
    if (thenStore) {
        // Done before leaving the vehicle, so the pipe is already out when the farmer gets down.
        plan.Add(
            "swing the pipe out",
            CommonSteps::PressWhenShown([cutter](PilotContext&) { return cutter()->PipeButton; },
                                        [cutter](PilotContext&) { return cutter()->isPipeOut; }),
            10.0f);
        CommonSteps::LeaveVehicle(plan);
    }
    return true;
}

}  // namespace game::autoplay
