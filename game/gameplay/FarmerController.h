#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

namespace game {

class GamePlayController;

// The farmer on foot and the switch into and out of the three vehicles (by vehicle index:
// 0 tractor with trolley, 1 harvester, 2 tractor; `vehicles` and the vehicle kit's list
// follow that order). On foot, a reach check every second offers the get-in button for
// the first vehicle in reach. Getting in hands driving to the vehicle kit through the
// "GameController" hub, starts the vehicle's fuel use, shows its icon, driver and fuel
// display and the driving camera, and makes the vehicle what the map camera and the edge
// indicators follow; getting out reverses it and puts the farmer at the vehicle's get-out
// point (its first child).
class FarmerController : public engine::Component {
    CROPLINE_COMPONENT(FarmerController, engine::Component)
public:
    // --- Designer-set ---
    std::vector<engine::ObjectHandle> vehicles;
    engine::ObjectHandle HarvestIcon;
    engine::ObjectHandle TractorIcon;
    engine::ObjectHandle TractorTralliIcon;
    engine::ObjectHandle Maincamera;  // the driving camera
    engine::ObjectHandle Dude;        // the farmer figure shown on foot
    float minDistanceFromVehicle = 10.0f;
    engine::ObjectHandle SelectButton;        // get in
    engine::ObjectHandle DisSelectButton;     // get out
    engine::ObjectHandle GamePlayController;  // the "GameController" object
    engine::ObjectHandle DriveController;     // the driving controls
    engine::ObjectHandle JoyStick;            // the on-foot joystick
    engine::ObjectHandle TractorTralliMan;
    engine::ObjectHandle HarvestMan;
    engine::ObjectHandle TractorMan;
    engine::ObjectHandle TractorFuel;
    engine::ObjectHandle ThresherFuel;
    engine::ObjectHandle TractorTralliFuel;

    // --- Run-time ---
    engine::ObjectHandle selectedVehicle;  // in reach, or being driven
    bool isTractorTralli = false;
    bool isTractor = false;
    bool isThresher = false;
    bool isDudeDriver = false;
    engine::ComponentRef<::game::GamePlayController> gpController;

    // The get-in and get-out buttons.
    void VehicleSelection();
    void VehicleDisSelection();
    // The reach check, repeated every second while the scene runs.
    void CheckVehicleDistance();

    static constexpr float ReachCheckInterval = 1.0f;

    static void Bind(engine::TypeBuilder<FarmerController>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void SendToHub(const char* message, const engine::Value& argument = {});
    void SetTargetEverywhere(engine::SceneObject* target);
    void HideDrivingDisplays();
};

}  // namespace game
