/*
 * Builds the plan for carrying one kind of goods: board vehicle 0, park at the pick place until
 * the load shows, then park at the sale point. A table of hub members chosen by mission kind lets
 * the same steps serve each load. Build checks the hub first and adds steps only when all three
 * places resolve, while the steps themselves look the objects up again as they run.
 */
#include "game/autoplay/TransportPlan.h"

#include "engine/core/SceneObject.h"
#include "engine/vehicles/VehicleController.h"
#include "game/autoplay/CommonSteps.h"
#include "game/autoplay/PathPlanner.h"
#include "game/autoplay/SceneQuery.h"
#include "game/gameplay/GamePlayController.h"

namespace game::autoplay {

namespace {
// Holds pointers to members of the hub, not handles, so the handle is read from the current hub
// each time a step needs it.
struct Goods {
    engine::ObjectHandle GamePlayController::*pick;
    engine::ObjectHandle GamePlayController::*load;
    engine::ObjectHandle GamePlayController::*sale;
};

// Returns false and leaves g unset for kinds that carry no goods. Wool is the one load here with a
// sale point of its own.
bool GoodsFor(MissionKind kind, Goods& g) {
    using G = GamePlayController;
    switch (kind) {
        case MissionKind::Animals:
            g = {&G::AnimalsPickPlace, &G::truckAnimals, &G::SellCityPlace};
            return true;
        case MissionKind::Hay:
            g = {&G::AssetsPickPlace, &G::truckAssets, &G::SellCityPlace};
            return true;
        case MissionKind::WheatBags:
            g = {&G::WheatBagsPickPlace, &G::truckWheatBags, &G::SellCityPlace};
            return true;
        case MissionKind::Wool:
            g = {&G::WoolPickPlace, &G::truckWoolBags, &G::SellWoolPlace};
            return true;
        case MissionKind::Milk:
            g = {&G::MilkPickPlace, &G::truckMilkCartons, &G::SellCityPlace};
            return true;
        case MissionKind::Plants:
            g = {&G::PlantsPickPlace, &G::truckPlants, &G::SellCityPlace};
            return true;
        default:
            return false;
    }
}
}  // namespace

bool TransportPlan::Build(PilotContext& ctx, MissionKind kind, MissionPlan& plan,
                          std::string& why) {
    Goods g;
    if (!GoodsFor(kind, g)) {
        why = "not a transport mission";
        return false;
    }
    // Only existence is tested, not visibility, since the load is expected to be hidden until it
    // is picked up. The hub pointer itself must already be set.
    if (!(ctx.hub->*g.pick).Get() || !(ctx.hub->*g.load).Get() || !(ctx.hub->*g.sale).Get()) {
        why = "the hub lacks the pick place, the trolley load or the sale point of " +
              MissionName(kind);
        return false;
    }
    CommonSteps::BoardVehicle(plan, 0);
    // Goods is captured by value because the steps run after Build has returned and its local is
    // gone.
    auto loaded = [g](PilotContext& c) { return SceneQuery::Shown(c.hub->*g.load); };
    CommonSteps::Drive toPick;
    // The path is computed by a callback because it starts where the driven vehicle stands at that
    // time, and no vehicle need be driven while the plan is built.
    toPick.path = [g](PilotContext& c) {
        return PathPlanner::Straight(c.Driven()->Owner().GetTransform().Position(),
                                     SceneQuery::PositionOf(c.hub->*g.pick));
    };
    toPick.arriveRadius = 1.0f;
    toPick.holdAtEnd = true;
    toPick.until = loaded;
    plan.Add("park on the pick place", CommonSteps::DriveAlong(toPick), 180.0f);
    CommonSteps::Drive toSale;
    toSale.path = [g](PilotContext& c) {
        return PathPlanner::Straight(c.Driven()->Owner().GetTransform().Position(),
                                     SceneQuery::PositionOf(c.hub->*g.sale));
    };
    toSale.arriveRadius = 1.0f;
    toSale.holdAtEnd = true;
    // Arriving does not finish this step through its condition, so the vehicle stays parked while
    // the sale goes on.
    toSale.until = [](PilotContext&) { return false; };  // the sale ends the level
    plan.Add("park at the sale point", CommonSteps::DriveAlong(toSale), 240.0f);
    return true;
}

}  // namespace game::autoplay
