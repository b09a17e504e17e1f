/*
 * Runs the main menu garage in a scene assembled by hand. The fixture builds a menu panel, a
 * hidden garage panel and two rows of hidden vehicles, then links the garage and its two lists to
 * each other. A test usually writes coins, owned flags and stored choices first, calls Open so
 * that the first display sees them, and then calls the click handlers directly. Results are read
 * from three places: the stored values, the active flags of the objects, and the texts. The
 * vehicle locks share one price text and one lock icon, so these reflect the vehicle on display.
 */
#include "game/garage/MainMenuGarage.h"

#include "game/garage/HarvesterSelection.h"
#include "game/garage/LockController.h"
#include "game/garage/TractorSelection.h"
#include "tests/game/menus/MenusFixture.h"

namespace game {
namespace {

using menustest::MenusTest;

// A garage of three tractors (free, 500, 1200 coins) and three harvesters (free, 800,
// 2000), as the main menu lays it out; the garage panel starts hidden.
class MainMenuGarageTest : public MenusTest {
protected:
    MainMenuGarageTest() {
        engine::SceneObject* root = Make("Menu");
        menuPanel = Make("MainMenuPanel", root);
        // Stays inactive until Open, so the references set below are complete before the panel
        // first comes on.
        garagePanel = Hidden("Garage", root);
        garage = garagePanel->AddComponent<MainMenuGarage>();
        garage->MainMenu = menuPanel->Handle();
        garage->VehicleSelection = garagePanel->Handle();
        garage->TotalCoins = MakeText("Coins", garagePanel);
        garage->PlayButton = Make("Play", garagePanel)->Handle();
        engine::SceneObject* lockInfo = Make("LockInfo", garagePanel);
        garage->LockInfo = lockInfo->Handle();
        garage->VehiclePrice = MakeText("Price", lockInfo);
        garage->NextBtn = Make("Next", garagePanel)->Handle();
        garage->PrevBtn = Make("Prev", garagePanel)->Handle();
        engine::SceneObject* dialog = Hidden("PurchaseDialog", garagePanel);
        // The garage is given only the dialog's handle, never the question text, so it has to
        // reach that text through the dialog's children. Changing this nesting or its order may
        // stop the question from being filled in.
        Make("Shade", dialog);
        engine::SceneObject* body = Make("Body", dialog);
        Make("Title", body);
        question = MakeText("Question", body);
        garage->PurchaseDialog = dialog->Handle();
        garage->NotCoinsDialog = Hidden("NotEnoughCoins", garagePanel)->Handle();
        garage->tractorHover = Make("TractorHover", garagePanel)->Handle();
        garage->harvestHover = Make("HarvesterHover", garagePanel)->Handle();
        lockIcon = Make("LockIcon", lockInfo);

        auto* tractors = Make("TractorButton", garagePanel)->AddComponent<TractorSelection>();
        auto* harvesters = Make("HarvesterButton", garagePanel)->AddComponent<HarvesterSelection>();
        // A child of the menu root and a sibling of the garage panel, so the vehicles do not hang
        // under the panel that opens and closes.
        engine::SceneObject* showroom = Make("Showroom", root);
        // Must come after VehiclePrice and lockIcon are set, because AddVehicles copies both into
        // each lock.
        AddVehicles(tractors, showroom, "Tractor", {0, 500, 1200});
        AddVehicles(harvesters, showroom, "Harvester", {0, 800, 2000});
        // The links run both ways: each list knows the garage and the other list, and the garage
        // knows both. A click on either list's button can therefore hide one row and show the
        // other.
        tractors->vehicleSelection = garage;
        tractors->harvester = harvesters;
        harvesters->vehicleSelection = garage;
        harvesters->tractor = tractors;
        garage->tractor = tractors;
        garage->harvester = harvesters;
        tractorList = tractors;
        harvesterList = harvesters;
    }

    // Appends one hidden vehicle with its lock for each price. Ids count from 0 in step with
    // push_back, so a lock's id equals its index in Vehicles as long as the list was empty before.
    // Prices 0, 500, 1200 with kind "Tractor" give ids 0, 1, 2, and the middle one is owned under
    // OwnedVehicle("Tractor", 1).
    void AddVehicles(GarageVehicleList* list, engine::SceneObject* parent, const std::string& kind,
                     std::initializer_list<int> prices) {
        int id = 0;
        for (int price : prices) {
            engine::SceneObject* v = Hidden(kind + std::to_string(id), parent);
            auto* lock = v->AddComponent<LockController>();
            lock->price = price;
            lock->prefix = kind;
            lock->id = id++;
            lock->priceText = garage->VehiclePrice;
            lock->lockImage = lockIcon->Handle();
            list->Vehicles.push_back(v->Handle());
        }
    }

    // The frame after activation gives the components their start and first update before a test
    // looks at anything. Values written to the store after this call may be seen only at a later
    // display.
    void Open() {
        garagePanel->SetActive(true);
        Frames(1);
    }
    // The handle is dereferenced unchecked, so it must refer to a live object.
    bool Shown(const engine::ObjectHandle& h) const { return h.Get()->ActiveSelf(); }
    // The index is not range checked: only 0 to 2 are valid with the lists built here.
    bool VehicleShown(GarageVehicleList* list, int i) const {
        return list->Vehicles[static_cast<std::size_t>(i)].Get()->ActiveSelf();
    }
    LockController* Lock(GarageVehicleList* list, int i) const {
        return list->Vehicles[static_cast<std::size_t>(i)].Get()->GetComponent<LockController>();
    }

    engine::SceneObject* menuPanel = nullptr;
    engine::SceneObject* garagePanel = nullptr;
    engine::SceneObject* lockIcon = nullptr;
    engine::Text* question = nullptr;
    MainMenuGarage* garage = nullptr;
    TractorSelection* tractorList = nullptr;
    HarvesterSelection* harvesterList = nullptr;
};

TEST_F(MainMenuGarageTest, OpensOnTheTractorListWithTheFreeTractorOwned) {
    StoredKeys::Set(StoredKeys::TotalCoins, 300);
    Open();
    EXPECT_TRUE(garage->isTractorSelection);
    EXPECT_EQ(garage->TotalCoins->text, "300");
    EXPECT_TRUE(VehicleShown(tractorList, 0));
    EXPECT_FALSE(VehicleShown(tractorList, 1));
    // Harvester 0 is free as well, yet it stays hidden because only the current list has a vehicle
    // on display.
    EXPECT_FALSE(VehicleShown(harvesterList, 0));
    // Price 0: owned at first display, no lock.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::OwnedVehicle("Tractor", 0)), 1);
    EXPECT_FALSE(Lock(tractorList, 0)->islocked);
    EXPECT_FALSE(lockIcon->ActiveSelf());
    EXPECT_TRUE(Shown(garage->PlayButton));
    EXPECT_FALSE(Shown(garage->LockInfo));
    EXPECT_TRUE(Shown(garage->tractorHover));
    EXPECT_FALSE(Shown(garage->harvestHover));
    // At index 0 there is nothing to go back to, so only the forward arrow is offered.
    EXPECT_FALSE(Shown(garage->PrevBtn));
    EXPECT_TRUE(Shown(garage->NextBtn));

    garage->BackToMainMenu();
    EXPECT_TRUE(menuPanel->ActiveSelf());
    EXPECT_FALSE(garagePanel->ActiveSelf());
}

TEST_F(MainMenuGarageTest, TheListsStopAtBothEnds) {
    Open();
    garage->PrevClick();
    EXPECT_EQ(garage->VehicleIndex, 0);
    garage->Nextclick();
    EXPECT_EQ(garage->VehicleIndex, 1);
    EXPECT_TRUE(Shown(garage->PrevBtn));
    // Tractor 1 costs 500 and is not owned, so the lock information and price take the place of
    // the play button.
    EXPECT_TRUE(Lock(tractorList, 1)->islocked);
    EXPECT_TRUE(Shown(garage->LockInfo));
    EXPECT_FALSE(Shown(garage->PlayButton));
    EXPECT_EQ(garage->VehiclePrice->text, "500");
    // From index 1 the first press reaches 2, the last of three; the second must leave it there
    // and not wrap to 0.
    garage->Nextclick();
    garage->Nextclick();
    EXPECT_EQ(garage->VehicleIndex, 2);
    EXPECT_FALSE(Shown(garage->NextBtn));
    EXPECT_TRUE(VehicleShown(tractorList, 2));
    EXPECT_FALSE(VehicleShown(tractorList, 0));
    EXPECT_EQ(garage->VehiclePrice->text, "1200");
    garage->PrevClick();
    garage->PrevClick();
    EXPECT_EQ(garage->VehicleIndex, 0);
    EXPECT_FALSE(Shown(garage->PrevBtn));
    EXPECT_TRUE(Shown(garage->NextBtn));
}

// The boundary case: 500 coins against a price of 500 must count as enough. The next test covers
// the other side with 499.
TEST_F(MainMenuGarageTest, ABalanceEqualToThePriceBuysAndLeavesZero) {
    StoredKeys::Set(StoredKeys::TotalCoins, 500);
    Open();
    garage->Nextclick();
    garage->PurchaseVehicleClick();
    ASSERT_TRUE(Shown(garage->PurchaseDialog));
    EXPECT_EQ(question->text, "Are  you  sure  you  want  to  buy  this  for  500 coins ?");
    garage->YesClick();
    garage->YesClick();  // a second press charges nothing more
    EXPECT_FALSE(Shown(garage->PurchaseDialog));
    // A second charge would have left -500 here.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 0);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::OwnedVehicle("Tractor", 1)), 1);
    EXPECT_TRUE(Logged("prefix Tractor id 1"));
    EXPECT_TRUE(Shown(garage->PlayButton));
    EXPECT_FALSE(Shown(garage->LockInfo));
    // The balance text is read only after another frame, since the purchase itself need not
    // refresh it.
    Frames(1);
    EXPECT_EQ(garage->TotalCoins->text, "0");
}

TEST_F(MainMenuGarageTest, ShortOfCoinsShowsTheNoticeAndTakesNothing) {
    StoredKeys::Set(StoredKeys::TotalCoins, 499);
    Open();
    garage->Nextclick();
    garage->PurchaseVehicleClick();
    EXPECT_TRUE(Shown(garage->NotCoinsDialog));
    EXPECT_FALSE(Shown(garage->PurchaseDialog));
    garage->OkClick();
    EXPECT_FALSE(Shown(garage->NotCoinsDialog));
    EXPECT_EQ(StoredKeys::Get(StoredKeys::TotalCoins), 499);
    EXPECT_TRUE(Lock(tractorList, 1)->islocked);
    // Buying an owned vehicle does nothing.
    garage->PrevClick();
    garage->PurchaseVehicleClick();
    EXPECT_FALSE(Shown(garage->PurchaseDialog));
    EXPECT_FALSE(Shown(garage->NotCoinsDialog));
}

// The garage opens on the tractors, at index 0. That must not overwrite the harvester choice of 2,
// which the list then uses as its starting index when its button is clicked.
TEST_F(MainMenuGarageTest, OpeningTheGarageKeepsTheStoredHarvesterChoice) {
    StoredKeys::Set(StoredKeys::SelectedHarvester, 2);
    StoredKeys::Set(StoredKeys::OwnedVehicle("Harvester", 2), 1);
    Open();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::SelectedHarvester), 2);
    harvesterList->HarvesterSelectionButtonClick();
    EXPECT_EQ(garage->VehicleIndex, 2);
    EXPECT_TRUE(VehicleShown(harvesterList, 2));
    EXPECT_FALSE(VehicleShown(tractorList, 0));
    EXPECT_FALSE(Shown(garage->NextBtn));
    EXPECT_TRUE(Shown(garage->PrevBtn));
    EXPECT_TRUE(Shown(garage->harvestHover));
}

TEST_F(MainMenuGarageTest, SwitchingListsKeepsTheShownVehicleWhenOwned) {
    StoredKeys::Set(StoredKeys::OwnedVehicle("Tractor", 2), 1);
    Open();
    garage->Nextclick();
    garage->Nextclick();
    // Leaving the tractor list stores the tractor on display, index 2, because it is owned. The
    // harvesters then start from their own choice, 0.
    harvesterList->HarvesterSelectionButtonClick();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::SelectedTractor), 2);
    // The arrows follow the list shown now.
    EXPECT_EQ(garage->VehicleIndex, 0);
    EXPECT_TRUE(Shown(garage->NextBtn));
    EXPECT_FALSE(Shown(garage->PrevBtn));
    garage->Nextclick();  // harvester 1 is locked: not taken as the choice
    tractorList->TractorSelectionButtonClick();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::SelectedHarvester), 0);
    // Back on the tractors, the index comes from the choice stored when that list was left.
    EXPECT_EQ(garage->VehicleIndex, 2);
}

TEST_F(MainMenuGarageTest, PlayKeepsAnOwnedChoiceOnlyAndGoesThroughTheLoadingScene) {
    StoredKeys::Set(StoredKeys::SelectedTractor, 0);
    Open();
    garage->Nextclick();  // tractor 1, locked
    // The play button is hidden for a locked vehicle, so the handler is called directly. It still
    // hands over the next scene's name but leaves the stored tractor at 0 instead of 1.
    garage->PlayButtonClick();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::SelectedTractor), 0);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::ZEKTSceneToLoadName), "LevelSelection");
    // Written after Open but before harvester 2 is displayed, so its lock can still pick the flag
    // up when it comes on.
    StoredKeys::Set(StoredKeys::OwnedVehicle("Harvester", 2), 1);
    harvesterList->HarvesterSelectionButtonClick();
    garage->Nextclick();
    garage->Nextclick();
    garage->PlayButtonClick();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::SelectedHarvester), 2);
}

}  // namespace
}  // namespace game
