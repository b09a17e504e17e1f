/*
 * Drives a garage where vehicles are browsed, bought and confirmed as the stored choice.
 * SelectedVehicle is the vehicle on display, while the SelectedVehicleNum key holds the confirmed
 * one; they differ while the player browses, and NextBtnPressed brings them together. Each move
 * ends in ShowVehicles, which activates one object and then refreshes its lock controls and texts.
 * Update runs alongside, moving the figure bars toward the displayed vehicle and writing the
 * confirmed vehicle's name and points.
 */
#include "game/garage/VehiclesController.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/base/MenuObjects.h"
#include "game/base/StoredKeys.h"
#include "game/garage/VehicleLockController.h"
#include "game/garage/VehicleSpecifications.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(VehiclesController)

namespace {

// Null stands for an index outside the list, an empty handle or an object without a lock, so one
// test by the caller covers all three.
VehicleLockController* LockOf(const std::vector<engine::ObjectHandle>& vehicles, int i) {
    if (i < 0 || i >= static_cast<int>(vehicles.size())) {
        return nullptr;
    }
    engine::SceneObject* vehicle = vehicles[static_cast<std::size_t>(i)].Get();
    return vehicle ? vehicle->GetComponent<VehicleLockController>() : nullptr;
}

// Takes the slider's own value as the starting point, so no separate animation state is kept and a
// change of vehicle continues from where the bar stands.
void Glide(const engine::ComponentRef<engine::Slider>& bar, float target, float dt) {
    if (engine::Slider* slider = bar.Get()) {
        slider->SetValue(VehiclesController::Approach(slider->value(), target, dt));
    }
}

}  // namespace

void VehiclesController::Bind(engine::TypeBuilder<VehiclesController>& t) {
    using V = VehiclesController;
    t.Field("Vehicles", &V::Vehicles)
        .Field("SelectedVehicle", &V::SelectedVehicle)
        .Field("LockIcon", &V::LockIcon)
        .Field("VehiclePrice", &V::VehiclePrice)
        .Field("CarMenu", &V::CarMenu)
        .Field("PurchaseButton", &V::PurchaseButton)
        .Field("NotEnoughCoinsDialog", &V::NotEnoughCoinsDialog)
        .Field("NextBtn", &V::NextBtn)
        .Field("PrevBtn", &V::PrevBtn)
        .Field("Speed", &V::Speed)
        .Field("Brakes", &V::Brakes)
        .Field("Acceleration", &V::Acceleration)
        .Field("Power", &V::Power)
        .Field("Nos", &V::Nos)
        .Field("DriveTrain", &V::DriveTrain)
        .Field("Name", &V::Name)
        .Field("TotalPointsText", &V::TotalPointsText)
        .Field("NameGlobal", &V::NameGlobal)
        .Field("TotalPointsTextGlobal", &V::TotalPointsTextGlobal)
        .Method("SelectVehicle", &V::SelectVehicle)
        .Method("NextVehicle", &V::NextVehicle)
        .Method("PreviousVehicle", &V::PreviousVehicle)
        .Method("ShowVehicles", &V::ShowVehicles)
        .Method("VehiclesLockController", &V::VehiclesLockController)
        .Method("VehicleSpecifications", &V::VehicleSpecifications)
        .Method("SelectOrBuy", &V::SelectOrBuy)
        .Method("PurchaseVehicle", &V::PurchaseVehicle)
        .Method("Ok_NotEnoughCoins", &V::Ok_NotEnoughCoins)
        .Method("CancelBtnPressed", &V::CancelBtnPressed)
        .Method("NextBtnPressed", &V::NextBtnPressed);
}

float VehiclesController::Approach(float current, float target, float deltaTime) {
    // From 20 toward 100 with a frame of 0.05 s, the factor is 0.2 and the result 36. At 0.25 s or
    // longer the factor is capped at 1 and the bar lands on the target.
    return current + (target - current) * std::min(1.0f, 4.0f * deltaTime);
}

::game::VehicleSpecifications* VehiclesController::SpecificationsOf(int i) const {
    if (i < 0 || i >= static_cast<int>(Vehicles.size())) {
        return nullptr;
    }
    engine::SceneObject* vehicle = Vehicles[static_cast<std::size_t>(i)].Get();
    return vehicle ? vehicle->GetComponent<::game::VehicleSpecifications>() : nullptr;
}

::game::VehicleSpecifications* VehiclesController::GetSeletedVehicleSpecifications() const {
    return SpecificationsOf(SelectedVehicle);
}

// A vehicle without a lock counts as not locked here, so SelectOrBuy and CancelBtnPressed do
// nothing for it.
bool VehiclesController::IsLocked(int i) const {
    VehicleLockController* lock = LockOf(Vehicles, i);
    return lock && lock->islocked;
}

void VehiclesController::Start() {
    // Opens on the confirmed choice. If the stored number lies outside the list, ShowVehicles
    // hides every vehicle.
    SelectedVehicle = StoredKeys::Get(StoredKeys::SelectedVehicleNum);
    ShowVehicles();
}

void VehiclesController::Update() {
    const float dt = engine::Time::DeltaTime();
    // These values follow the vehicle on display, whether it is owned or not.
    if (const ::game::VehicleSpecifications* shown = GetSeletedVehicleSpecifications()) {
        Glide(Speed, shown->Speed, dt);
        Glide(Brakes, shown->Brakes, dt);
        Glide(Acceleration, shown->Acceleration, dt);
        Glide(Power, shown->Power, dt);
        Glide(Nos, shown->Nos, dt);
        menu::SetText(TotalPointsText, std::to_string(shown->totalPoints));
    }
    // The key is read every frame, so a newly confirmed choice appears without further calls, and
    // while browsing this name replaces the one VehicleSpecifications wrote to NameGlobal.
    if (const ::game::VehicleSpecifications* chosen =
            SpecificationsOf(StoredKeys::Get(StoredKeys::SelectedVehicleNum))) {
        menu::SetText(NameGlobal, chosen->Name);
        menu::SetText(TotalPointsTextGlobal, std::to_string(chosen->totalPoints));
    }
}

void VehiclesController::SelectVehicle(int value) {
    // A value outside the list is ignored and the present vehicle stays on display.
    if (value >= 0 && value < static_cast<int>(Vehicles.size())) {
        SelectedVehicle = value;
        ShowVehicles();
    }
}

void VehiclesController::NextVehicle() {
    const int count = static_cast<int>(Vehicles.size());
    // Without this return, an empty list would still reset the index to 0 and redraw.
    if (count == 0) {
        return;
    }
    // With four vehicles, index 3 gives 3 + 1 >= 4 and wraps to 0.
    SelectedVehicle = SelectedVehicle + 1 >= count ? 0 : SelectedVehicle + 1;
    ShowVehicles();
}

void VehiclesController::PreviousVehicle() {
    const int count = static_cast<int>(Vehicles.size());
    if (count == 0) {
        return;
    }
    // With four vehicles, index 0 gives -1 and wraps to 3. On an empty list the same step would
    // yield -1, which the return above prevents.
    SelectedVehicle = SelectedVehicle - 1 < 0 ? count - 1 : SelectedVehicle - 1;
    ShowVehicles();
}

void VehiclesController::ShowVehicles() {
    // Both arrows stay on at every position because the list has no ends.
    menu::SetShown(NextBtn, true);
    menu::SetShown(PrevBtn, true);
    const int shown = SelectedVehicle;
    // The others are hidden before the chosen one is shown, so two vehicles are not active
    // together.
    for (std::size_t i = 0; i < Vehicles.size(); ++i) {
        if (static_cast<int>(i) != shown) {
            menu::SetShown(Vehicles[i], false);
        }
    }
    if (shown >= 0 && shown < static_cast<int>(Vehicles.size())) {
        // Has to precede the lock call: enabling the object runs its lock's OnEnable, which reads
        // ownership again, and the controls should reflect that fresh state.
        menu::SetShown(Vehicles[static_cast<std::size_t>(shown)], true);
        VehiclesLockController(shown);
        VehicleSpecifications(shown);
    }
}

// Switches the lock icon and purchase button together and the menu the opposite way. A vehicle
// without a lock leaves all three as they were.
void VehiclesController::VehiclesLockController(int i) {
    VehicleLockController* lock = LockOf(Vehicles, i);
    if (!lock) {
        return;
    }
    if (lock->islocked) {
        menu::SetShown(LockIcon, true);
        menu::SetShown(CarMenu, false);
        menu::SetShown(PurchaseButton, true);
        menu::SetText(VehiclePrice, std::to_string(lock->price));
    } else {
        menu::SetShown(LockIcon, false);
        menu::SetShown(CarMenu, true);
        menu::SetShown(PurchaseButton, false);
    }
}

// This method has the same name as the component type and hides it inside the class, which is why
// the type is written with the ::game:: prefix.
void VehiclesController::VehicleSpecifications(int i) {
    const ::game::VehicleSpecifications* plans = SpecificationsOf(i);
    if (!plans) {
        return;
    }
    menu::SetText(DriveTrain, plans->DriveTerrain);
    menu::SetText(Name, plans->Name);
    menu::SetText(NameGlobal, plans->Name);
    // Reached only when the vehicle has figures; a direct call with another index therefore also
    // moves the selection, but does not change which object is visible.
    SelectedVehicle = i;
}

void VehiclesController::SelectOrBuy() {
    if (IsLocked(SelectedVehicle)) {
        PurchaseVehicle();
    }
}

void VehiclesController::PurchaseVehicle() {
    VehicleLockController* lock = LockOf(Vehicles, SelectedVehicle);
    // Repeats the lock test because this method is also bound for direct calls; without it, an
    // owned vehicle could be charged again.
    if (!lock || !lock->islocked) {
        return;
    }
    // The lock's Purchase subtracts without checking, so the balance must be tested first. Coins
    // equal to the price are enough.
    if (StoredKeys::Get(StoredKeys::TotalCoins) < lock->price) {
        menu::SetShown(NotEnoughCoinsDialog, true);
        return;
    }
    lock->Purchase();
    // Purchase has already cleared islocked, so this swaps the purchase button for the menu. The
    // vehicle itself is still on display and needs no redraw.
    VehiclesLockController(SelectedVehicle);
}

void VehiclesController::Ok_NotEnoughCoins() {
    menu::SetShown(NotEnoughCoinsDialog, false);
}

// Leaving a locked vehicle returns to the confirmed choice. An owned one stays on display, though
// it is not stored by this.
void VehiclesController::CancelBtnPressed() {
    if (IsLocked(SelectedVehicle)) {
        SelectedVehicle = StoredKeys::Get(StoredKeys::SelectedVehicleNum);
        ShowVehicles();
    }
}

// Confirms the displayed vehicle. Unlike IsLocked, the test demands that a lock exists, so a
// vehicle without one is never stored, and a locked one leaves the earlier choice in place.
void VehiclesController::NextBtnPressed() {
    VehicleLockController* lock = LockOf(Vehicles, SelectedVehicle);
    if (lock && !lock->islocked) {
        StoredKeys::Set(StoredKeys::SelectedVehicleNum, SelectedVehicle);
    }
}

}  // namespace game
