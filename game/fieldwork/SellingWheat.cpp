/*
 * Turns parking at the sale point into a finished level. OnParked swaps cameras and controls,
 * hides the sold loads on the hub, then schedules SellWheats by name. SellWheats marks the sale
 * done in sold_ and asks the hub to show the game complete. The hub may be absent: the scene
 * changes still happen, and the steps that need it are skipped.
 */
#include "game/fieldwork/SellingWheat.h"

#include "game/fieldwork/FieldworkHelpers.h"

namespace game {

using namespace fieldwork;

CROPLINE_REGISTER_COMPONENT(SellingWheat)

void SellingWheat::Bind(engine::TypeBuilder<SellingWheat>& t) {
    t.Field("Shade", &SellingWheat::Shade)
        .Field("gController", &SellingWheat::gController)
        .Field("sellingCamera", &SellingWheat::sellingCamera)
        .Field("MainCamera", &SellingWheat::MainCamera)
        .Field("UnloadButton", &SellingWheat::UnloadButton)
        .Field("DisSelectButton", &SellingWheat::DisSelectButton)
        .Field("DriveControlls", &SellingWheat::DriveControlls)
        .Field("SellMan", &SellingWheat::SellMan)
        .Field("SellPeople", &SellingWheat::SellPeople)
        .Field("tractorTralliMan", &SellingWheat::tractorTralliMan)
        .Field("Bags", &SellingWheat::Bags)
        .Method("SellWheats", &SellingWheat::SellWheats);
}

// Prefers the assigned controller. A looked-up hub is not stored, since the method is const, so
// the lookup runs again on later calls while gController is empty. Callers must handle null.
GamePlayController* SellingWheat::Hub() const {
    if (GamePlayController* hub = gController.Get()) {
        return hub;
    }
    return FindHub();
}

void SellingWheat::Start() {
    ParkingPlace::Start();
    SetShown(sellingCamera, false);
    SetShown(SellMan, false);
    SetShown(SellPeople, false);
    SetShown(Bags, false);
}

void SellingWheat::OnParked() {
    GamePlayController* hub = Hub();
    if (hub) {
        hub->HideLastSelectedArrow();
    }
    PlaceVehicles(true);

    SetShown(sellingCamera, true);
    SetShown(MainCamera, false);
    SetShown(UnloadButton, true);
    SetShown(Shade, false);

    if (hub) {
        // Sold: these loads leave the trolley; milk cartons and plants stay on it.
        SetShown(hub->truckAssets, false);
        SetShown(hub->truckWheatBags, false);
        SetShown(hub->truckWoolBags, false);
        SetShown(hub->truckAnimals, false);
    }

    SetShown(DriveControlls, false);
    SetShown(DisSelectButton, false);
    if (hub) {
        hub->SetObjective(LevelUpgraded);
    }
    // Parking again while the call is pending, or after the sale, must not schedule another
    // completion.
    if (!sold_ && !IsInvoking("SellWheats")) {
        Invoke("SellWheats", CompleteSeconds);
    }

    // Without a hub or a selected level this stays null, and the bags and seller remain hidden as
    // Start left them.
    const LevelInfo* level = hub && hub->HasSelectedLevel() ? &hub->SelectedLevelInfo : nullptr;
    if (level && (level->wheatTransport || level->woolTransport)) {
        SetShown(Bags, true);
        SetShown(SellMan, true);
    }
    SetShown(SellPeople, true);
    SetShown(tractorTralliMan, false);
}

void SellingWheat::SellWheats() {
    // The button and the delayed call can both arrive; whichever is first completes the level and
    // the later one ends here.
    if (sold_) {
        return;
    }
    sold_ = true;
    if (GamePlayController* hub = Hub()) {
        hub->ShowGameComplete();
    }
}

}  // namespace game
