/*
 * Turns a trolley's stay inside a trigger into timed parking progress. Entering starts a repeating
 * step that raises parkingScale and redraws the bar; leaving cancels it, and reaching full scale
 * ends it and calls OnParked. The timer, isVehicleStop and parkingScale change together, so an
 * interrupted stay leaves no progress behind.
 */
#include "game/fieldwork/ParkingPlace.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/fieldwork/FieldworkHelpers.h"

namespace game {

using namespace fieldwork;

CROPLINE_REGISTER_COMPONENT(ParkingPlace)

void ParkingPlace::Bind(engine::TypeBuilder<ParkingPlace>& t) {
    t.Field("stopImageObj", &ParkingPlace::stopImageObj)
        .Field("parking", &ParkingPlace::parking)
        .Field("TTralliPos", &ParkingPlace::TTralliPos)
        .Field("TralliPos", &ParkingPlace::TralliPos)
        .Field("isVehicleStop", &ParkingPlace::isVehicleStop)
        .Field("parkingScale", &ParkingPlace::parkingScale)
        .Method("ParkingStep", &ParkingPlace::ParkingStep);
}

void ParkingPlace::Start() {
    SetShown(parking, false);
    SetWidthScale(stopImageObj, parkingScale);
}

void ParkingPlace::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(VehicleTag)) {
        return;
    }
    parkingScale = 0.0f;
    isVehicleStop = true;
    // A second entry (two colliders of the trolley) restarts the step rather than
    // running two of them.
    CancelInvoke("ParkingStep");
    InvokeRepeating("ParkingStep", StepSeconds, StepSeconds);
    OnVehicleEnter(other);
}

void ParkingPlace::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(VehicleTag)) {
        return;
    }
    SetShown(parking, false);
    isVehicleStop = false;
    parkingScale = 0.0f;
    CancelInvoke("ParkingStep");
}

void ParkingPlace::ParkingStep() {
    parkingScale += StepAmount;
    if (parkingScale >= 1.0f) {
        // State and timer are cleared before OnParked, so an override may deactivate the object,
        // as PickPlace does, with no step left running.
        parkingScale = 0.0f;
        SetShown(parking, false);
        isVehicleStop = false;
        CancelInvoke("ParkingStep");
        OnParked();
    }
    // The completing step has just cleared isVehicleStop, so it skips this block and the panel
    // stays hidden.
    if (isVehicleStop) {
        SetShown(parking, true);
        SetWidthScale(stopImageObj, parkingScale);
    }
}

void ParkingPlace::PlaceVehicles(bool kinematic) const {
    GamePlayController* hub = FindHub();
    if (!hub) {
        return;
    }
    // Freezing comes before the move, so gravity and forces no longer act on the bodies once they
    // are at their new poses.
    if (kinematic) {
        SetFrozen(hub->Tralli);
        SetFrozen(hub->TractorTralli);
    }
    PlacePose(hub->TractorTralli, TTralliPos);
    PlacePose(hub->Tralli, TralliPos);
}

}  // namespace game
