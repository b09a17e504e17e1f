/*
 * Builds one plan for four kinds of implement that differ in their names and work settings.
 * NamesFor turns the mission kind into a component type and member names, and the steps read
 * buttons and flags through those names while they run. The machine's own spec supplies the field
 * and the tag to work on. The steps then drive past the implement, back up to it, attach it,
 * switch it on and cover the field in rows.
 */
#include "game/autoplay/ImplementPlan.h"

#include <memory>
#include "engine/core/SceneObject.h"
#include "engine/vehicles/VehicleController.h"

#include "game/autoplay/CommonSteps.h"
#include "game/autoplay/FieldWork.h"
#include "game/autoplay/PathPlanner.h"
#include "game/autoplay/SceneQuery.h"
#include "game/fieldwork/ImplementMachine.h"
#include "game/gameplay/LevelInfo.h"

namespace game::autoplay {

namespace {
// The names one implement's members go by.
struct Names {
    // The component type; the other names are members looked up on it. They all point at string
    // literals, so copies captured by the steps stay valid after Build returns.
    const char* type;
    const char* machine;
    const char* attachButton;
    const char* workButton;
    const char* attached;
    const char* working;
};

// Lookups go by these strings, so a changed member name is not caught at compile time. Other kinds
// return false and leave `n` as it was.
bool NamesFor(MissionKind kind, Names& n) {
    switch (kind) {
        case MissionKind::Plough:
            n = {"HullMachineController", "HullMachine",  "hullAttachBtn",
                 "hullUpDownBtn",         "isHullAttach", "isHullDown"};
            return true;
        case MissionKind::Sow:
            n = {"DrillMachineController", "DrillMachine",  "drillAttachBtn",
                 "drillUpDownBtn",         "isDrillAttach", "isDrillDown"};
            return true;
        case MissionKind::Water:
            n = {"WaterMachineController", "WaterMachine",  "waterAttachBtn",
                 "waterShowerBtn",         "isWaterAttach", "isWaterShowerOn"};
            return true;
        case MissionKind::Spray:
            n = {"SprayMachineController", "SprayMachine",  "sprayBtn",
                 "sprayShowerBtn",         "isSprayAttach", "isSprayShowerOn"};
            return true;
        default:
            return false;
    }
}
}  // namespace

bool ImplementPlan::Build(PilotContext& ctx, MissionKind kind, MissionPlan& plan,
                          std::string& why) {
    Names n;
    if (!NamesFor(kind, n)) {
        why = "not an implement mission";
        return false;
    }
    // The cast also gives null for a null component, so one test covers both a missing component
    // and one of another type.
    auto* machine = dynamic_cast<ImplementMachine*>(SceneQuery::ComponentNamed(n.type));
    if (!machine || !SceneQuery::ReadHandle(machine, n.machine).Get()) {
        why = std::string("the scene has no ") + n.type + " with its implement";
        return false;
    }
    const ImplementSpec& traits = machine->Plan();
    // `levelObject` is a pointer to a member of the level, letting each machine choose its own
    // work area. The level's general Field is used when the machine names none or the named one is
    // unset.
    engine::ObjectHandle field =
        traits.levelObject ? ctx.level->*traits.levelObject : engine::ObjectHandle{};
    if (!field.Get()) {
        field = ctx.level->Field;
    }
    if (!field.Get()) {
        why = "the level has no field for the " + MissionName(kind);
        return false;
    }
    // A copy of its own, because the row step keeps using the tag after Build has returned.
    const std::string tag = traits.workTag;
    const engine::ObjectHandle owner = machine->Owner().Handle();
    auto get = [owner, n]() { return SceneQuery::ComponentOn(owner, n.type); };
    // Makes a condition that reads the named flag afresh on each call; a read that leaves `b`
    // untouched counts as false.
    auto flag = [get](const char* name) {
        return [get, name](PilotContext&) {
            bool b = false;
            SceneQuery::ReadBool(get(), name, b);
            return b;
        };
    };
    auto button = [get](const char* name) {
        return [get, name](PilotContext&) { return SceneQuery::ReadHandle(get(), name); };
    };
    const char* attachName = n.attachButton;
    const char* implementName = n.machine;

    CommonSteps::BoardVehicle(plan, 2);
    // Shared between two steps: the drive past fills it when its path is asked for, and the
    // backing step takes its target from it. The drive past must therefore stay ahead of the
    // backing step.
    auto approach = std::make_shared<PathPlanner::HitchApproach>();
    CommonSteps::Drive past;
    past.path = [approach, get, implementName](PilotContext& c) {
        *approach = PathPlanner::Hitch(
            c.Driven()->Owner().GetTransform().Position(),
            c.Driven()->Owner().GetTransform().Forward(),
            SceneQuery::PositionOf(SceneQuery::ReadHandle(get(), implementName)), 9.0f);
        return approach->forward;
    };
    past.cruiseKmh = 9.0f;
    past.arriveRadius = 1.5f;
    // The attach button may show during the drive past already, which ends it early; backing up
    // uses the same condition.
    past.until = [get, attachName](PilotContext&) {
        return SceneQuery::Shown(SceneQuery::ReadHandle(get(), attachName));
    };
    plan.Add("drive past the implement", CommonSteps::DriveAlong(past), 150.0f);
    CommonSteps::Drive back;
    back.path = [approach](PilotContext&) {
        return std::vector<engine::Vector3>{approach->reverseTarget};
    };
    back.reverse = true;
    back.arriveRadius = 0.8f;
    back.until = past.until;
    back.failAtEnd = true;
    plan.Add("back up to the implement", CommonSteps::DriveAlong(back), 60.0f);
    plan.Add("attach the implement",
             CommonSteps::PressWhenShown(button(n.attachButton), flag(n.attached)), 10.0f);
    plan.Add("put the implement to work",
             CommonSteps::PressWhenShown(button(n.workButton), flag(n.working)), 10.0f);
    // The done condition is never true, so this step can only keep running or fail. Success comes
    // from the level completing.
    plan.Add("work the field",
             FieldWork::Rows([field](PilotContext&) { return field.Get(); }, tag, 3.0f,
                             [](PilotContext&) { return false; }),
             400.0f);
    return true;
}

}  // namespace game::autoplay
