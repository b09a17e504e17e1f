#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
}

namespace game {

// A place where the tractor with trolley parks: the storage house, the sale points and the
// pick places. A collider tagged "TractorTralli" entering the place's trigger starts the
// parking step (every 0.05 s, first after 0.05 s); each step adds 0.01 to `parkingScale`
// in single precision and shows the panel with the bar at that width, so parking completes
// on the 101st step, about 5 s after entering. Leaving the trigger hides the panel, resets
// the bar and stops the step; re-entering starts again from 0. Nothing checks the speed:
// staying in the trigger is enough.
//
// How a place uses it: derive with CROPLINE_COMPONENT(MyPlace, ParkingPlace), register
// it with CROPLINE_REGISTER_COMPONENT(MyPlace) and
//   - override OnParked() for the arrival actions (run once parking completes, after the
//     panel is hidden and the step stopped); PlaceVehicles(kinematic) puts the tractor
//     at TTralliPos and the trolley at TralliPos;
//   - override OnVehicleEnter(collider) for anything extra when the trolley enters (it
//     runs after parking has started, e.g. a debug line);
//   - call ParkingPlace::Start() from an overriding Start() (it hides the panel and sets
//     the bar, when set, to parkingScale).
// The shared fields (stopImageObj, parking, TTralliPos, TralliPos, parkingScale,
// isVehicleStop) and the step "ParkingStep" are bound here, so every place has them under
// the same names; a place binds only its own extra fields.
class ParkingPlace : public engine::Component {
    CROPLINE_COMPONENT(ParkingPlace, engine::Component)
public:
    // --- Designer-set ---
    engine::ObjectHandle stopImageObj;  // parking progress bar, scaled along its width
    engine::ObjectHandle parking;       // parking panel
    engine::ObjectHandle TTralliPos;    // where the tractor is put on arrival
    engine::ObjectHandle TralliPos;     // where the trolley is put on arrival

    // --- Run-time ---
    bool isVehicleStop = false;
    float parkingScale = 0.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The repeating step, by name "ParkingStep".
    void ParkingStep();

    static constexpr const char* VehicleTag = "TractorTralli";
    static constexpr float StepSeconds = 0.05f;
    static constexpr float StepAmount = 0.01f;

    static void Bind(engine::TypeBuilder<ParkingPlace>& t);

protected:
    void Start() override;

    // The place's arrival actions.
    virtual void OnParked() {}
    // Called after parking has started for a trolley entering.
    virtual void OnVehicleEnter(engine::Collider& /*vehicle*/) {}

    // Puts the hub's tractor (TractorTralli) at TTralliPos and trolley (Tralli) at
    // TralliPos, position and rotation; with `kinematic` their bodies first become
    // kinematic without gravity, so they stay where they are put.
    void PlaceVehicles(bool kinematic) const;
};

}  // namespace game
