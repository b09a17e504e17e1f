/*
 * Moves control among a fixed list of vehicles by index: selecting one parks the others, then
 * gives the chosen one control, its camera, the input and, when set, the chase camera. Which
 * vehicle is driven is read from the input's target, not from currentIndex, so the two can differ
 * when other code retargets the input. Parking touches just the vehicle and its camera; callers
 * clear the input target and the index themselves.
 */
#include "engine/vehicles/VehicleManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(VehicleManager)

void VehicleManager::Bind(TypeBuilder<VehicleManager>& t) {
    t.Field("vehicles", &VehicleManager::vehicles)
        .Field("input", &VehicleManager::input)
        .Field("chaseCamera", &VehicleManager::chaseCamera)
        .Field("disableAllOnStart", &VehicleManager::disableAllOnStart)
        .Field("currentIndex", &VehicleManager::currentIndex)
        .Method("SelectVehicle", &VehicleManager::SelectVehicle)
        .Method("DisableVehicle", &VehicleManager::DisableVehicle)
        .Method("DisableDrivenVehicle", &VehicleManager::DisableDrivenVehicle);
}

void VehicleManager::Start() {
    if (!disableAllOnStart) {
        return;
    }
    for (const auto& ref : vehicles) {
        if (VehicleController* v = ref.Get()) {
            Park(*v);
        }
    }
    if (StandardInput* in = Input()) {
        in->SetTarget(nullptr);
    }
    currentIndex = -1;
}

// Null stands for a bad index as well as for an entry whose reference is empty, so callers need
// one test for both.
VehicleController* VehicleManager::Vehicle(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return vehicles[static_cast<std::size_t>(index)].Get();
}

StandardInput* VehicleManager::Input() const {
    if (StandardInput* in = input.Get()) {
        return in;
    }
    return Owner().GetComponent<StandardInput>();
}

VehicleController* VehicleManager::DrivenVehicle() const {
    StandardInput* in = Input();
    return in ? in->Target() : nullptr;
}

float VehicleManager::CurrentSpeed() const {
    VehicleController* v = DrivenVehicle();
    return v ? v->CurrentSpeed() : 0.0f;
}

void VehicleManager::Park(VehicleController& vehicle) {
    vehicle.SetControlEnabled(false);
    if (SceneObject* cam = vehicle.drivingCamera.Get()) {
        cam->SetActive(false);
    }
}

void VehicleManager::SelectVehicle(int index) {
    VehicleController* chosen = Vehicle(index);
    if (!chosen) {
        Log::Warning(Owner().Path() + ": VehicleManager has no vehicle at index " +
                     std::to_string(index));
        return;
    }
    // The others are parked before the chosen camera is switched on, so a camera object shared by
    // two vehicles ends up active.
    for (const auto& ref : vehicles) {
        VehicleController* v = ref.Get();
        if (v && v != chosen) {
            Park(*v);
        }
    }
    chosen->SetControlEnabled(true);
    if (SceneObject* cam = chosen->drivingCamera.Get()) {
        cam->SetActive(true);
    }
    if (StandardInput* in = Input()) {
        in->SetTarget(chosen);
    }
    if (ChaseCamera* chase = chaseCamera.Get()) {
        chase->SetTarget(&chosen->Owner());
        chase->Snap();
    }
    currentIndex = index;
}

void VehicleManager::DisableVehicle(int index) {
    VehicleController* v = Vehicle(index);
    if (!v) {
        Log::Warning(Owner().Path() + ": VehicleManager has no vehicle at index " +
                     std::to_string(index));
        return;
    }
    Park(*v);
    StandardInput* in = Input();
    // Parking a vehicle that the input does not drive leaves the current driver's input alone.
    if (in && in->Target() == v) {
        in->SetTarget(nullptr);
    }
    if (currentIndex == index) {
        currentIndex = -1;
    }
}

void VehicleManager::DisableDrivenVehicle() {
    VehicleController* driven = DrivenVehicle();
    if (!driven) {
        return;
    }
    // Going through DisableVehicle also resets currentIndex when it matches.
    for (int i = 0; i < Count(); ++i) {
        if (Vehicle(i) == driven) {
            DisableVehicle(i);
            return;
        }
    }
    // Driven but not one of ours: park it all the same.
    Park(*driven);
    // Input() cannot be null here: DrivenVehicle() got its vehicle from that same input.
    Input()->SetTarget(nullptr);
}

}  // namespace engine
