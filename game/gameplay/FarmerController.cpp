/*
 * Switches the player between walking and driving, with `isDudeDriver` as the state that decides
 * which actions apply. On foot, a repeating check writes `selectedVehicle`; the get-in button
 * consumes it, and from then on it names the vehicle being driven. Other objects learn of the
 * switch through messages sent by name to the hub, the vehicle and the map camera, while the
 * shared controller's selected vehicle is written directly. Getting out undoes the displays as a
 * group, so it needs no vehicle index.
 */
#include "game/gameplay/FarmerController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/GameplayNames.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(FarmerController)

namespace {

using engine::SetShown;

// Accepts a null object or one without a body, so callers can pass handles that may be unset. A
// kinematic body is not moved by forces or collisions.
void SetKinematic(engine::SceneObject* object, bool kinematic) {
    if (!object) {
        return;
    }
    if (auto* body = object->GetComponent<engine::Rigidbody>()) {
        body->SetKinematic(kinematic);
    }
}

}  // namespace

void FarmerController::Bind(engine::TypeBuilder<FarmerController>& t) {
    t.Field("vehicles", &FarmerController::vehicles)
        .Field("HarvestIcon", &FarmerController::HarvestIcon)
        .Field("TractorIcon", &FarmerController::TractorIcon)
        .Field("TractorTralliIcon", &FarmerController::TractorTralliIcon)
        .Field("Maincamera", &FarmerController::Maincamera)
        .Field("Dude", &FarmerController::Dude)
        .Field("minDistanceFromVehicle", &FarmerController::minDistanceFromVehicle)
        .Field("SelectButton", &FarmerController::SelectButton)
        .Field("DisSelectButton", &FarmerController::DisSelectButton)
        .Field("GamePlayController", &FarmerController::GamePlayController)
        .Field("DriveController", &FarmerController::DriveController)
        .Field("JoyStick", &FarmerController::JoyStick)
        .Field("TractorTralliMan", &FarmerController::TractorTralliMan)
        .Field("HarvestMan", &FarmerController::HarvestMan)
        .Field("TractorMan", &FarmerController::TractorMan)
        .Field("TractorFuel", &FarmerController::TractorFuel)
        .Field("ThresherFuel", &FarmerController::ThresherFuel)
        .Field("TractorTralliFuel", &FarmerController::TractorTralliFuel)
        .Field("selectedVehicle", &FarmerController::selectedVehicle)
        .Field("isTractorTralli", &FarmerController::isTractorTralli)
        .Field("isTractor", &FarmerController::isTractor)
        .Field("isThresher", &FarmerController::isThresher)
        .Field("isDudeDriver", &FarmerController::isDudeDriver)
        .Method("VehicleSelection", &FarmerController::VehicleSelection)
        .Method("VehicleDisSelection", &FarmerController::VehicleDisSelection)
        .Method("CheckVehicleDistance", &FarmerController::CheckVehicleDistance);
}

void FarmerController::Awake() {
    // The `::game::` prefix is needed because this class has a field also named
    // GamePlayController, which hides the type.
    gpController = engine::World::Current().FindObjectOfType<::game::GamePlayController>();
}

// Without a hub the message is dropped silently, so the rest of a switch still goes through.
void FarmerController::SendToHub(const char* message, const engine::Value& argument) {
    if (engine::SceneObject* hub = GamePlayController.Get()) {
        hub->SendMessage(message, argument);
    }
}

void FarmerController::Start() {
    // Vehicles stay kinematic until chosen, so nothing can push them or set them rolling while
    // parked.
    for (const engine::ObjectHandle& vehicle : vehicles) {
        SetKinematic(vehicle.Get(), true);
    }
    // The trolley is held by the controller and not by `vehicles`, so the loop above does not
    // cover it.
    if (::game::GamePlayController* gp = gpController.Get()) {
        SetKinematic(gp->Tralli.Get(), true);
    }

    isTractorTralli = isTractor = isThresher = false;
    HideDrivingDisplays();

    SendToHub("initPlayerPosition", Owner().Handle());

    SetShown(SelectButton, false);
    SetShown(DisSelectButton, false);
    SetShown(DriveController, false);
    SetShown(JoyStick, true);

    selectedVehicle = {};
    SetShown(Maincamera, false);
    SetShown(Dude, true);
    // The first check comes one interval after the start, so the get-in button can't appear during
    // the first second.
    InvokeRepeating("CheckVehicleDistance", ReachCheckInterval, ReachCheckInterval);
}

void FarmerController::HideDrivingDisplays() {
    // The same list serves the start and each get-out, so a new icon, driver figure or fuel
    // display has to be added here or it stays on screen after driving.
    for (const engine::ObjectHandle* shown :
         {&HarvestIcon, &TractorIcon, &TractorTralliIcon, &TractorTralliMan, &HarvestMan,
          &TractorMan, &TractorFuel, &ThresherFuel, &TractorTralliFuel}) {
        SetShown(*shown, false);
    }
}

void FarmerController::CheckVehicleDistance() {
    // The timer keeps running while driving. Without this return, a check could replace or clear
    // `selectedVehicle`, which getting out still needs.
    if (isDudeDriver) {
        return;
    }
    const engine::Vector3 here = GetTransform().Position();
    for (const engine::ObjectHandle& handle : vehicles) {
        engine::SceneObject* vehicle = handle.Get();
        if (!vehicle) {
            continue;
        }
        // The first match in list order wins, not the nearest: with a reach of 10, vehicle 0 at
        // distance 9 is offered even if vehicle 1 stands at 3. A distance of exactly 10 counts as
        // in reach.
        if (engine::Vector3::Distance(here, vehicle->GetTransform().Position()) <=
            minDistanceFromVehicle) {
            selectedVehicle = handle;
            SetShown(SelectButton, true);
            return;
        }
        // Clearing on each miss leaves nothing selected when no vehicle is near. If only vehicle 2
        // is in reach, the selection is cleared twice and then set within the same call.
        selectedVehicle = {};
        SetShown(SelectButton, false);
    }
}

void FarmerController::VehicleSelection() {
    engine::SceneObject* vehicle = selectedVehicle.Get();
    // The handle is resolved again here, since the last check may be up to a second old.
    if (!vehicle) {
        engine::Log::Debug("No Vehicle Selected ........");
        return;
    }
    SetShown(DriveController, true);
    SetShown(DisSelectButton, true);
    SetShown(SelectButton, false);
    SetShown(JoyStick, false);

    // The hub and the switch below work with the list position, so the handle is looked up again.
    // It stays -1 if the vehicle is no longer listed, and then no icon, driver or fuel display is
    // shown.
    int index = -1;
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        if (vehicles[i] == selectedVehicle) {
            index = static_cast<int>(i);
            break;
        }
    }
    engine::Log::Debug("vehicle at index " + std::to_string(index));
    SendToHub("SelectingVehicle", static_cast<std::int32_t>(index));
    isDudeDriver = true;
    vehicle->SendMessage("StartComsumption");
    if (::game::GamePlayController* gp = gpController.Get()) {
        gp->SelectedVehicle = selectedVehicle;
    }
    // Releases the body that Start froze, since a kinematic one would not respond to driving
    // forces.
    SetKinematic(vehicle, false);
    // The cases depend on the order of `vehicles`: reordering that list without changing them
    // would show the wrong displays.
    switch (index) {
        case 2:
            SetShown(TractorIcon, true);
            SetShown(TractorMan, true);
            SetShown(TractorFuel, true);
            isTractor = true;
            break;
        case 1:
            SetShown(HarvestIcon, true);
            SetShown(HarvestMan, true);
            SetShown(ThresherFuel, true);
            isThresher = true;
            break;
        case 0:
            SetShown(TractorTralliIcon, true);
            SetShown(TractorTralliMan, true);
            SetShown(TractorTralliFuel, true);
            isTractorTralli = true;
            // The trolley is a body of its own, so it has to be released together with its
            // tractor.
            if (::game::GamePlayController* gp = gpController.Get()) {
                SetKinematic(gp->Tralli.Get(), false);
            }
            break;
        default:
            break;
    }
    SetShown(Maincamera, true);
    SetShown(Dude, false);
    SetTargetEverywhere(vehicle);
}

void FarmerController::VehicleDisSelection() {
    if (!isDudeDriver) {
        return;  // on foot already: there is nothing to get out of
    }
    engine::SceneObject* vehicle = selectedVehicle.Get();
    // The vehicle may be gone by now. The switch back to walking still completes, and only the
    // fuel message and the move to the get-out point are skipped.
    if (vehicle) {
        vehicle->SendMessage("StopComsumption");
    }
    SendToHub("StoppingVehicle");
    if (::game::GamePlayController* gp = gpController.Get()) {
        gp->SelectedVehicle = {};
    }

    SetShown(Maincamera, false);
    SetShown(Dude, true);
    engine::SceneObject* dude = Dude.Get();
    // The child count is checked because the get-out point is child 0; without one the figure
    // keeps its position.
    if (dude && vehicle && vehicle->ChildCount() > 0) {
        dude->GetTransform().SetPosition(vehicle->Child(0)->GetTransform().Position());
    }

    // This lets the reach check work again. The get-in button was hidden on getting in, so it
    // returns only at the next check that finds a vehicle near.
    isDudeDriver = false;
    SetShown(DisSelectButton, false);
    SetShown(DriveController, false);
    SetShown(JoyStick, true);

    HideDrivingDisplays();
    isTractorTralli = isTractor = isThresher = false;

    SetTargetEverywhere(dude);
}

void FarmerController::SetTargetEverywhere(engine::SceneObject* target) {
    // A null target is sent as an empty handle, so receivers get the message even when there is
    // nothing to follow.
    const engine::Value argument = target ? target->Handle() : engine::ObjectHandle{};
    if (engine::SceneObject* mapCamera = engine::SceneObject::Find(GameplayNames::MapCamera)) {
        mapCamera->SendMessage("SetTarget", argument);
    }
    SendToHub("SetTarget", argument);
}

}  // namespace game
