/*
 * Runs the main menu's garage panel, where the player browses a list of vehicles, buys locked ones
 * and starts play with an owned one. Vehicles and VehicleIndex are the shared state: the arrow
 * handlers move the index, VehicleDisplay shows the matching object, and VehicleLockController
 * then sets the price, lock notice and play button from its lock. A purchase goes from
 * PurchaseVehicleClick to PurchaseHandler, which checks the balance and opens the question, and
 * then to YesClick, which makes the lock buy. PlayButtonClick stores the index of an owned vehicle
 * before it loads the level selection.
 */
#include "game/garage/MainMenuGarage.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "game/base/MenuObjects.h"
#include "game/base/SceneNames.h"
#include "game/base/StoredKeys.h"
#include "game/garage/HarvesterSelection.h"
#include "game/garage/LockController.h"
#include "game/garage/TractorSelection.h"
#include "game/sceneflow/ZEKTApplication.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(MainMenuGarage)

void MainMenuGarage::Bind(engine::TypeBuilder<MainMenuGarage>& t) {
    using G = MainMenuGarage;
    t.Field("MainMenu", &G::MainMenu)
        .Field("VehicleSelection", &G::VehicleSelection)
        .Field("BlackOut", &G::BlackOut)
        .Field("TotalCoins", &G::TotalCoins)
        .Field("totalCoinsCount", &G::totalCoinsCount)
        .Field("PlayButton", &G::PlayButton)
        .Field("LockInfo", &G::LockInfo)
        .Field("VehiclePrice", &G::VehiclePrice)
        .Field("NextBtn", &G::NextBtn)
        .Field("PrevBtn", &G::PrevBtn)
        .Field("PurchaseDialog", &G::PurchaseDialog)
        .Field("NotCoinsDialog", &G::NotCoinsDialog)
        .Field("Vehicles", &G::Vehicles)
        .Field("VehicleIndex", &G::VehicleIndex)
        .Field("isTractorSelection", &G::isTractorSelection)
        .Field("isHarvesterSelection", &G::isHarvesterSelection)
        .Field("tractor", &G::tractor)
        .Field("harvester", &G::harvester)
        .Field("tractorHover", &G::tractorHover)
        .Field("harvestHover", &G::harvestHover)
        .Method("Nextclick", &G::Nextclick)
        .Method("PrevClick", &G::PrevClick)
        .Method("VehicleDisplay", &G::VehicleDisplay)
        .Method("VehicleLockController", &G::VehicleLockController)
        .Method("PurchaseVehicleClick", &G::PurchaseVehicleClick)
        .Method("PurchaseHandler", &G::PurchaseHandler)
        .Method("YesClick", &G::YesClick)
        .Method("NoClick", &G::NoClick)
        .Method("OkClick", &G::OkClick)
        .Method("BackToMainMenu", &G::BackToMainMenu)
        .Method("PlayButtonClick", &G::PlayButtonClick)
        .Method("initHover", &G::initHover)
        .Method("RefreshArrows", &G::RefreshArrows);
}

void MainMenuGarage::Start() {
    ShowBalance();
    // The balance is already on screen at this point; without a tractor list in the reference, the
    // panel keeps the vehicles and index it was set up with.
    if (TractorSelection* list = tractor.Get()) {
        list->TractorSelectionButtonClick();
    }
}

void MainMenuGarage::Update() {
    ShowBalance();
}

// Reads the stored balance afresh instead of keeping a running count, so coins spent through a
// lock show up on the next frame without any notification.
void MainMenuGarage::ShowBalance() {
    totalCoinsCount = StoredKeys::Get(StoredKeys::TotalCoins);
    menu::SetText(TotalCoins, std::to_string(totalCoinsCount));
}

// Null covers three cases: an index outside the list, a handle with no object behind it, and an
// object without a LockController. Callers must test the result before using it.
LockController* MainMenuGarage::ShownLock() const {
    if (VehicleIndex < 0 || VehicleIndex >= static_cast<std::int32_t>(Vehicles.size())) {
        return nullptr;
    }
    engine::SceneObject* vehicle = Vehicles[static_cast<std::size_t>(VehicleIndex)].Get();
    return vehicle ? vehicle->GetComponent<LockController>() : nullptr;
}

void MainMenuGarage::Nextclick() {
    // The signed count matters for an empty list: count - 1 is then -1 and the test below fails,
    // whereas an unsigned size minus one would wrap to a huge number.
    const std::int32_t count = static_cast<std::int32_t>(Vehicles.size());
    if (VehicleIndex < count - 1) {
        ++VehicleIndex;
        // With three vehicles, a step from index 1 to 2 reaches count - 1 and hides the next
        // arrow, while the previous arrow is shown because 2 is above 0.
        if (VehicleIndex == count - 1) {
            menu::SetShown(NextBtn, false);
        }
        if (VehicleIndex > 0) {
            menu::SetShown(PrevBtn, true);
        }
    }
    // Runs even when the index could not move, so a press at the end of the list just refreshes
    // the same vehicle and its lock display.
    VehicleDisplay();
}

// Mirror of Nextclick. With three vehicles, a step from index 2 to 1 brings the next arrow back,
// since 1 is below 2, and a further step to 0 hides the previous arrow.
void MainMenuGarage::PrevClick() {
    const std::int32_t count = static_cast<std::int32_t>(Vehicles.size());
    if (VehicleIndex > 0) {
        --VehicleIndex;
        if (VehicleIndex == 0) {
            menu::SetShown(PrevBtn, false);
        }
        if (VehicleIndex < count - 1) {
            menu::SetShown(NextBtn, true);
        }
    }
    VehicleDisplay();
}

// Sets both arrows from the index alone, without a step having been taken, which suits a list that
// has just been swapped in. With one vehicle or none, index 0 hides both.
void MainMenuGarage::RefreshArrows() {
    const std::int32_t count = static_cast<std::int32_t>(Vehicles.size());
    menu::SetShown(NextBtn, VehicleIndex < count - 1);
    menu::SetShown(PrevBtn, VehicleIndex > 0);
}

void MainMenuGarage::VehicleDisplay() {
    // Hide first, then show: the shown vehicle's lock refreshes the shared price and lock
    // displays as it is enabled.
    for (std::size_t i = 0; i < Vehicles.size(); ++i) {
        if (static_cast<std::int32_t>(i) != VehicleIndex) {
            menu::SetShown(Vehicles[i], false);
        }
    }
    // An index outside the list leaves every vehicle hidden, and the lock call below then returns
    // without touching the price or buttons.
    if (VehicleIndex >= 0 && VehicleIndex < static_cast<std::int32_t>(Vehicles.size())) {
        menu::SetShown(Vehicles[static_cast<std::size_t>(VehicleIndex)], true);
    }
    // Comes after the vehicle is shown, so that it reads the lock state as it stands once the
    // object is enabled.
    VehicleLockController(VehicleIndex);
}

void MainMenuGarage::VehicleLockController(int i) {
    if (i < 0 || i >= static_cast<int>(Vehicles.size())) {
        return;
    }
    engine::SceneObject* vehicle = Vehicles[static_cast<std::size_t>(i)].Get();
    LockController* lock = vehicle ? vehicle->GetComponent<LockController>() : nullptr;
    // A vehicle without a lock leaves the price, lock notice and play button as the previous
    // vehicle set them.
    if (!lock) {
        return;
    }
    // The lock notice and the play button are always switched as a pair, so exactly one of them is
    // offered for a vehicle that has a lock.
    if (lock->islocked) {
        menu::SetText(VehiclePrice, std::to_string(lock->price));
        menu::SetShown(LockInfo, true);
        menu::SetShown(PlayButton, false);
    } else {
        menu::SetShown(PlayButton, true);
        menu::SetShown(LockInfo, false);
    }
}

void MainMenuGarage::PurchaseVehicleClick() {
    LockController* lock = ShownLock();
    // PurchaseHandler does not look at islocked itself, so this test is what keeps the purchase
    // question from opening for an owned vehicle.
    if (lock && lock->islocked) {
        PurchaseHandler();
    }
}

// Only decides which dialog to open; no coins move until YesClick.
void MainMenuGarage::PurchaseHandler() {
    LockController* lock = ShownLock();
    if (!lock) {
        return;
    }
    // A balance equal to the price is enough: at a price of 500, 500 coins open the question and
    // 499 open the notice.
    if (StoredKeys::Get(StoredKeys::TotalCoins) < lock->price) {
        menu::SetShown(NotCoinsDialog, true);
        return;
    }
    engine::SceneObject* dialog = PurchaseDialog.Get();
    if (!dialog) {
        return;
    }
    dialog->SetActive(true);
    // Child indexes start at 0, so Child(1) needs at least two children. If either level is
    // absent, the dialog still opens but keeps the text it already had.
    engine::SceneObject* body = dialog->ChildCount() > 1 ? dialog->Child(1) : nullptr;
    engine::SceneObject* question = body && body->ChildCount() > 1 ? body->Child(1) : nullptr;
    if (auto* text = question ? question->GetComponent<engine::Text>() : nullptr) {
        // The question constant ends in spaces, so the number follows it directly: a price of 500
        // ends the line with "500 coins ?".
        text->text = kQuestion + std::to_string(lock->price) + " coins ?";
    }
}

void MainMenuGarage::YesClick() {
    // The dialog closes first, whether or not the purchase below goes ahead.
    menu::SetShown(PurchaseDialog, false);
    LockController* lock = ShownLock();
    // A second press of the same confirmation must not charge twice.
    if (lock && lock->islocked) {
        lock->Purchase();
    }
    // Reads the lock again, so a vehicle that is no longer locked swaps its price and lock notice
    // for the play button.
    VehicleDisplay();
}

void MainMenuGarage::NoClick() {
    menu::SetShown(PurchaseDialog, false);
}

void MainMenuGarage::OkClick() {
    menu::SetShown(NotCoinsDialog, false);
}

void MainMenuGarage::BackToMainMenu() {
    menu::SetShown(MainMenu, true);
    menu::SetShown(VehicleSelection, false);
}

void MainMenuGarage::PlayButtonClick() {
    LockController* lock = ShownLock();
    // Ownership comes from RefreshLockState's result, not from the islocked value left by the last
    // display. A missing lock counts as not owned.
    const bool owned = lock && lock->RefreshLockState();
    // The stored value is the position in the current list. VehicleSelectionController uses the
    // same number to index its tractors or harvester textures, so the order of the garage lists
    // and of those arrays must agree.
    if (isHarvesterSelection && owned) {
        StoredKeys::Set(StoredKeys::SelectedHarvester, VehicleIndex);
    } else if (isTractorSelection && owned) {
        StoredKeys::Set(StoredKeys::SelectedTractor, VehicleIndex);
    }
    // Loads even when nothing was stored; the earlier choice then stays in force.
    ZEKTApplication::LoadLevel(std::string(SceneNames::LevelSelection));
}

// Both highlights derive from isTractorSelection alone, so one is on and the other off, even
// before either list flag has been set.
void MainMenuGarage::initHover() {
    menu::SetShown(tractorHover, isTractorSelection);
    menu::SetShown(harvestHover, !isTractorSelection);
}

}  // namespace game
