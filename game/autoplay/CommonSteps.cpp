/*
 * Builds the plan steps that missions share, as functions called again with the pilot's context
 * until they report done or failed. Walking and driving steps plan their goal or path on the first
 * tick, then turn the pose into a command each tick and pass it to the hands. Buttons are pressed
 * through the context, except that the exact pilot presses get-out directly. What must outlive a
 * tick sits in the captured arguments or in the context's walker and driver.
 */
#include "game/autoplay/CommonSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/vehicles/StandardInput.h"
#include "engine/vehicles/VehicleController.h"
#include "game/autoplay/PathPlanner.h"
#include "game/autoplay/SceneQuery.h"
#include "game/fieldwork/CropCutter.h"
#include "game/gameplay/FarmerController.h"
#include "game/gameplay/GamePlayController.h"

namespace game::autoplay {

namespace {

// Brakes the driven vehicle (when there is one) this frame.
void Brake(PilotContext& ctx) {
    engine::VehicleController* v = ctx.Driven();
    engine::StandardInput* in = ctx.Input();
    if (v && in) {
        ctx.driver.Stop();
        ctx.hands.Drive(ctx.driver.Update(SceneQuery::PoseOf(*v), ctx.dt), *in);
    }
}

// Presses the get-out button: the exact pilot at once, a human once it has seen it.
void GetOut(PilotContext& ctx) {
    if (ctx.human) {
        ctx.TapWhenReady(ctx.farmer->DisSelectButton);
    } else {
        PlayerHands::Press(ctx.farmer->DisSelectButton);
    }
}

}  // namespace

// All three steps report done when vehicle `index` is already driven, so boarding the vehicle one
// sits in passes straight through.
void CommonSteps::BoardVehicle(MissionPlan& plan, int index) {
    plan.Add(
        "get out before walking",
        [index](PilotContext& ctx) {
            if (!ctx.farmer || !ctx.farmer->isDudeDriver || ctx.Drives(index)) {
                return StepResult::Done();
            }
            Brake(ctx);
            // The first half second only brakes; after that the button is tried each tick until
            // the farmer is out.
            if (ctx.stepSeconds > 0.5f) {
                ctx.hands.ReleaseAll();
                GetOut(ctx);
            }
            return StepResult::Running();
        },
        10.0f);
    plan.Add(
        "walk to vehicle " + std::to_string(index),
        [index](PilotContext& ctx) {
            if (ctx.Drives(index)) {
                return StepResult::Done();
            }
            engine::SceneObject* target = ctx.VehicleObject(index);
            if (!ctx.farmer || !target) {
                return StepResult::Failed("the farmer or vehicle " + std::to_string(index) +
                                          " is missing");
            }
            const engine::Transform& me = ctx.farmer->GetTransform();
            // The goal is set once, from where the vehicles stand on this tick; one that moves
            // later does not shift it.
            if (ctx.firstTick) {
                std::vector<engine::Vector3> others;
                for (std::size_t i = 0; i < ctx.farmer->vehicles.size(); ++i) {
                    engine::SceneObject* o = ctx.farmer->vehicles[i].Get();
                    if (o && o != target) {
                        others.push_back(o->GetTransform().Position());
                    }
                }
                // The fourth argument to ReachPoint is half the reach, capped at 4.5: a reach of 6
                // gives 3, a reach of 12 gives 4.5.
                const float reach = ctx.farmer->minDistanceFromVehicle;
                ctx.walker.arriveRadius = 0.8f;
                ctx.walker.SetGoal(
                    PathPlanner::ReachPoint(target->GetTransform().Position(), others, reach,
                                            std::min(reach * 0.5f, 4.5f), me.Position()));
            }
            // The walk ends on the offer, not on arrival: the farmer must have selected this very
            // vehicle and the button must show. The empty command then centres the stick, so the
            // farmer does not walk on out of reach.
            if (ctx.farmer->selectedVehicle == target->Handle() &&
                SceneQuery::Shown(ctx.farmer->SelectButton)) {
                ctx.hands.Walk({});
                return StepResult::Done();
            }
            ctx.hands.Walk(ctx.walker.Update(me.Position(), me.Forward()));
            return StepResult::Running();
        },
        120.0f);
    plan.Add(
        "get in vehicle " + std::to_string(index),
        [index](PilotContext& ctx) {
            if (ctx.Drives(index)) {
                ctx.hands.ReleaseAll();
                return StepResult::Done();
            }
            ctx.TapWhenReady(ctx.farmer->SelectButton);
            return StepResult::Running();
        },
        5.0f);
}

void CommonSteps::LeaveVehicle(MissionPlan& plan) {
    plan.Add(
        "get out",
        [](PilotContext& ctx) {
            if (!ctx.farmer || !ctx.farmer->isDudeDriver) {
                ctx.hands.ReleaseAll();
                return StepResult::Done();
            }
            engine::VehicleController* v = ctx.Driven();
            Brake(ctx);
            // The absolute value makes rolling backwards count as moving too. The press waits
            // until the brake has brought the speed under 1.
            if (v && std::fabs(v->ForwardSpeed()) < 1.0f) {
                ctx.hands.ReleaseAll();
                GetOut(ctx);
            }
            return StepResult::Running();
        },
        15.0f);
}

std::vector<Obstacle> CommonSteps::Obstacles(PilotContext& ctx) {
    std::vector<Obstacle> out;
    const engine::VehicleController* driven = ctx.Driven();
    if (ctx.farmer) {
        for (std::size_t i = 0; i < ctx.farmer->vehicles.size(); ++i) {
            const engine::SceneObject* o = ctx.farmer->vehicles[i].Get();
            // The driven vehicle is left out, or a path would have to avoid its own start. On
            // foot, every vehicle in the list counts.
            if (o && (!driven || &driven->Owner() != o)) {
                out.push_back({o->GetTransform().Position(), 6.5f});
            }
        }
    }
    if (ctx.hub) {
        // Driving vehicle 0 is taken to mean towing the trolley, so the trolley is an obstacle
        // only while another vehicle or none is driven.
        if (const engine::SceneObject* trolley = ctx.hub->Tralli.Get(); trolley && !ctx.Drives(0)) {
            out.push_back({trolley->GetTransform().Position(), 5.5f});
        }
    }
    for (const CropCutter* c : engine::World::Current().FindObjectsOfType<CropCutter>()) {
        if (!c->isCutterAttach && c->HCutter.Get()) {
            out.push_back({SceneQuery::PositionOf(c->HCutter), 4.5f});
        }
    }
    return out;
}

MissionPlan::Step CommonSteps::DriveAlong(Drive d) {
    return [d](PilotContext& ctx) {
        engine::VehicleController* v = ctx.Driven();
        engine::StandardInput* in = ctx.Input();
        if (!v || !in) {
            return StepResult::Failed("no vehicle is being driven");
        }
        // Settings, path and obstacles are fixed on this tick. The drive's own values replace the
        // defaults only when above zero.
        if (ctx.firstTick) {
            VehicleDriver::Settings s = SceneQuery::DriverSettingsFor(*v);
            if (d.cruiseKmh > 0.0f) {
                s.cruiseKmh = d.cruiseKmh;
            }
            if (d.arriveRadius > 0.0f) {
                s.arriveRadius = d.arriveRadius;
            }
            // This comes after the override so that it can widen it: a requested radius of 1.0
            // becomes 2.5 for a human pilot, while 4.0 stays.
            if (ctx.human && d.holdAtEnd) {
                // A person parks on a place by eye: anywhere well on it will do.
                s.arriveRadius = std::max(s.arriveRadius, 2.5f);
            }
            ctx.driver.Configure() = s;
            std::vector<engine::Vector3> path = d.path(ctx);
            if (d.avoid) {
                path = PathPlanner::Avoid(v->Owner().GetTransform().Position(), std::move(path),
                                          Obstacles(ctx));
            }
            ctx.driver.SetPath(std::move(path), d.reverse, d.stopAtEnd);
        }
        // Tested before any driving, on the first tick too, so a condition that already holds ends
        // the step without a new command.
        if (d.until && d.until(ctx)) {
            return StepResult::Done();
        }
        const DriveCommand c = ctx.driver.Update(SceneQuery::PoseOf(*v), ctx.dt);
        ctx.hands.Drive(c, *in);
        if (ctx.driver.GaveUp()) {
            return StepResult::Failed("the vehicle is stuck");
        }
        // At the end of the path, `failAtEnd` with a condition fails first. Otherwise the step is
        // done, even if the condition has not held, unless `holdAtEnd` keeps it running. Holding
        // without a condition leaves nothing here to report done.
        if (ctx.driver.Arrived()) {
            if (d.until && d.failAtEnd) {
                return StepResult::Failed("reached the end of the path without it");
            }
            if (!d.holdAtEnd) {
                return StepResult::Done();
            }
        }
        return StepResult::Running();
    };
}

// `until` must hold a callable, since it is called without a test for empty.
MissionPlan::Step CommonSteps::HoldStill(Condition until) {
    return [until](PilotContext& ctx) {
        if (until(ctx)) {
            return StepResult::Done();
        }
        Brake(ctx);
        return StepResult::Running();
    };
}

MissionPlan::Step CommonSteps::PressWhenShown(
    std::function<engine::ObjectHandle(PilotContext&)> button, Condition done) {
    return [button, done](PilotContext& ctx) {
        // Braking comes first, so the vehicle is also held on the tick that finishes the step; on
        // foot it does nothing.
        Brake(ctx);
        if (done && done(ctx)) {
            return StepResult::Done();
        }
        // The tap must stay the left operand: with `done` set, the swapped order would
        // short-circuit and never press the button.
        if (ctx.TapWhenReady(button(ctx)) && !done) {
            return StepResult::Done();
        }
        return StepResult::Running();
    };
}

// Unlike HoldStill this sends no brake or other input while it waits.
MissionPlan::Step CommonSteps::WaitUntil(Condition until) {
    return [until](PilotContext& ctx) {
        return until(ctx) ? StepResult::Done() : StepResult::Running();
    };
}

}  // namespace game::autoplay
