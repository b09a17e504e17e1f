#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class LockController;
class TractorSelection;
class HarvesterSelection;

// The garage panel of the main menu: one list (tractors or harvesters) at a time, one
// vehicle of it shown, with its lock and price or the play button, a purchase confirmation
// and a not-enough-coins notice. The lists stop at both ends. It opens with the tractor
// list; the balance text follows "TotalCoins" every frame.
class MainMenuGarage : public engine::Component {
    CROPLINE_COMPONENT(MainMenuGarage, engine::Component)
public:
    static constexpr const char* kQuestion = "Are  you  sure  you  want  to  buy  this  for  ";

    engine::ObjectHandle MainMenu;
    engine::ObjectHandle VehicleSelection;
    engine::ObjectHandle BlackOut;
    engine::ComponentRef<engine::Text> TotalCoins;
    std::int32_t totalCoinsCount = 0;
    engine::ObjectHandle PlayButton;
    engine::ObjectHandle LockInfo;
    engine::ComponentRef<engine::Text> VehiclePrice;
    engine::ObjectHandle NextBtn;
    engine::ObjectHandle PrevBtn;
    // Its child 1's child 1 carries the question text.
    engine::ObjectHandle PurchaseDialog;
    engine::ObjectHandle NotCoinsDialog;
    std::vector<engine::ObjectHandle> Vehicles;  // the list shown now
    std::int32_t VehicleIndex = 0;
    bool isTractorSelection = false;
    bool isHarvesterSelection = false;
    engine::ComponentRef<TractorSelection> tractor;
    engine::ComponentRef<HarvesterSelection> harvester;
    engine::ObjectHandle tractorHover;
    engine::ObjectHandle harvestHover;

    void Nextclick();
    void PrevClick();
    // Shows only the vehicle at `VehicleIndex`, with its lock display.
    void VehicleDisplay();
    // Locked: its price and the lock notice, no play button; owned: the play button.
    void VehicleLockController(int i);
    void PurchaseVehicleClick();
    void PurchaseHandler();
    void YesClick();
    void NoClick();
    void OkClick();
    void BackToMainMenu();
    // Keeps the shown vehicle as the choice when it is owned, then "LevelSelection"
    // through the loading scene.
    void PlayButtonClick();
    void initHover();
    // The arrows follow the shown index: next while a vehicle follows, previous while one
    // comes before.
    void RefreshArrows();

    // The lock of the shown vehicle, or null.
    LockController* ShownLock() const;

    static void Bind(engine::TypeBuilder<MainMenuGarage>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowBalance();
};

}  // namespace game
