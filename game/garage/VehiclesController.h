#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class VehicleSpecifications;

// The framework garage: one list of vehicles that wraps around at both ends, each with a
// VehicleLockController and a VehicleSpecifications. The shown vehicle's lock decides
// between the purchase button and the menu for owned vehicles; the five figure bars
// glide to its values (new = old + (target - old) × min(1, 4 × frame time), so they never
// overshoot); the global name and points always show the stored choice
// ("SelectedVehicleNum").
class VehiclesController : public engine::Component {
    CROPLINE_COMPONENT(VehiclesController, engine::Component)
public:
    std::vector<engine::ObjectHandle> Vehicles;
    std::int32_t SelectedVehicle = 0;
    engine::ObjectHandle LockIcon;
    engine::ComponentRef<engine::Text> VehiclePrice;
    engine::ObjectHandle CarMenu;
    engine::ObjectHandle PurchaseButton;
    engine::ObjectHandle NotEnoughCoinsDialog;
    engine::ObjectHandle NextBtn;
    engine::ObjectHandle PrevBtn;
    engine::ComponentRef<engine::Slider> Speed;
    engine::ComponentRef<engine::Slider> Brakes;
    engine::ComponentRef<engine::Slider> Acceleration;
    engine::ComponentRef<engine::Slider> Power;
    engine::ComponentRef<engine::Slider> Nos;
    engine::ComponentRef<engine::Text> DriveTrain;
    engine::ComponentRef<engine::Text> Name;
    engine::ComponentRef<engine::Text> TotalPointsText;
    engine::ComponentRef<engine::Text> NameGlobal;
    engine::ComponentRef<engine::Text> TotalPointsTextGlobal;

    // Shows vehicle `value` when it is in the list.
    void SelectVehicle(int value);
    void NextVehicle();
    void PreviousVehicle();
    void ShowVehicles();
    void VehiclesLockController(int i);
    void VehicleSpecifications(int i);
    void SelectOrBuy();
    void PurchaseVehicle();
    void Ok_NotEnoughCoins();
    void CancelBtnPressed();
    void NextBtnPressed();
    // The shown vehicle's figures, or null.
    ::game::VehicleSpecifications* GetSeletedVehicleSpecifications() const;

    // One step of a figure bar toward its target.
    static float Approach(float current, float target, float deltaTime);

    static void Bind(engine::TypeBuilder<VehiclesController>& t);

protected:
    void Start() override;
    void Update() override;

private:
    ::game::VehicleSpecifications* SpecificationsOf(int i) const;
    bool IsLocked(int i) const;
};

}  // namespace game
