#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/vehicles/ChaseCamera.h"
#include "engine/vehicles/StandardInput.h"
#include "engine/vehicles/VehicleController.h"

namespace engine {

// The vehicles of a scene in a fixed order (the game's vehicle index). Selecting one gives
// it control, its driving camera and the standard input, and takes them from all others;
// disabling one parks it. Unless disableAllOnStart is cleared, every vehicle starts parked.
class VehicleManager : public Component {
    CROPLINE_COMPONENT(VehicleManager, Component)
public:
    std::vector<ComponentRef<VehicleController>> vehicles;
    ComponentRef<StandardInput> input;      // unset: the one on this object
    ComponentRef<ChaseCamera> chaseCamera;  // when set, it follows the selected vehicle
    bool disableAllOnStart = true;
    int currentIndex = -1;  // the vehicle selected last, −1 for none

    // Out-of-range indices are logged and change nothing.
    void SelectVehicle(int index);
    void DisableVehicle(int index);
    // Parks the vehicle the standard input drives, if any.
    void DisableDrivenVehicle();

    int Count() const { return static_cast<int>(vehicles.size()); }
    VehicleController* Vehicle(int index) const;
    VehicleController* DrivenVehicle() const;
    StandardInput* Input() const;
    // The driven vehicle's speed in km/h; 0 when none is driven.
    float CurrentSpeed() const;

    static void Bind(TypeBuilder<VehicleManager>& t);

protected:
    void Start() override;

private:
    void Park(VehicleController& vehicle);
};

}  // namespace engine
