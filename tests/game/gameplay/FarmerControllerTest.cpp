/*
 * Checks how the farmer gets in and out of vehicles on the test farm. A repeated reach check picks
 * a vehicle near him and shows the get-in button; VehicleSelection then hands control to that
 * vehicle and VehicleDisSelection takes it back. Both touch many objects at once: the physics
 * bodies, fuel use, cameras, icons, drivers, the hub and the vehicle manager, so the tests compare
 * long lists of what is shown and hidden. A test therefore has to place the farmer and wait for a
 * reach check before it selects anything.
 */
#include "game/gameplay/FarmerController.h"

#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/VehicleManager.h"
#include "game/gameplay/CamSmoothFollow.h"
#include "game/gameplay/FuelConsumption.h"
#include "game/gameplay/SelectedCharacter.h"
#include "tests/game/gameplay/TestFarmFixture.h"

namespace game {
namespace {

using gameplaytest::TestFarmFixture;

class FarmerControllerTest : public TestFarmFixture {
protected:
    void SetUp() override {
        TestFarmFixture::SetUp();
        Start(1);  // plough: nothing in reach of the spawn point
        farmerObject = At("/Farmer");
        farmer = farmerObject->GetComponent<FarmerController>();
        manager = At("/VehiclesController")->GetComponent<engine::VehicleManager>();
    }
    // The reach check sees the new place only when it next runs, so callers wait about a second
    // after this.
    void PlaceFarmer(engine::Vector3 p) {
        farmerObject->GetTransform().SetPosition(p);
        // Held still: the reach check measures the farmer's object where the test put it.
        farmerObject->GetComponent<engine::Rigidbody>()->SetKinematic(true);
    }
    // Vehicles stand at the top level of the scene, so the name with a leading slash is the full
    // path.
    engine::SceneObject* Vehicle(const char* name) { return FindAny(std::string("/") + name); }
    bool Kinematic(const char* name) {
        return Vehicle(name)->GetComponent<engine::Rigidbody>()->IsKinematic();
    }

    engine::SceneObject* farmerObject = nullptr;
    FarmerController* farmer = nullptr;
    engine::VehicleManager* manager = nullptr;
};

TEST_F(FarmerControllerTest, StartsOnFootWithTheVehiclesHeld) {
    EXPECT_FALSE(farmer->isDudeDriver);
    EXPECT_TRUE(Shown("/Canvas/Hud/JoyStick"));
    EXPECT_FALSE(Shown("/Canvas/Hud/GetIn"));
    EXPECT_FALSE(Shown("/Canvas/Hud/GetOut"));
    EXPECT_FALSE(Shown("/Canvas/Hud/DriveControls"));
    EXPECT_FALSE(Shown("/DrivingCamera"));
    EXPECT_FALSE(Shown("/Tractor/Driver"));
    EXPECT_FALSE(Shown("/Canvas/Hud/TractorFuel"));
    // The trolley is held like the three vehicles, though it is only towed and cannot be selected.
    for (const char* v : {"TractorTralli", "Harvester", "Tractor", "Trolley"}) {
        EXPECT_TRUE(Kinematic(v)) << v;
    }
}

TEST_F(FarmerControllerTest, GetInWithNothingInReachOnlyLogs) {
    // Long enough for a reach check to have run, so the missing button is a result and not just a
    // state nobody has updated yet.
    RunGameSeconds(1.1);
    EXPECT_FALSE(Shown("/Canvas/Hud/GetIn"));
    farmer->VehicleSelection();
    EXPECT_TRUE(Logged("No Vehicle Selected ........"));
    EXPECT_FALSE(farmer->isDudeDriver);
    EXPECT_TRUE(Shown("/Farmer"));
    // An index of -1 means that no vehicle is being driven.
    EXPECT_EQ(manager->currentIndex, -1);
}

TEST_F(FarmerControllerTest, OfTwoVehiclesInReachTheLowerIndexIsOffered) {
    PlaceFarmer({7, 1, 7});  // 8.6 from the trolley tractor (0), 9.9 from the tractor (2)
    RunGameSeconds(1.05);
    // The lower index wins here, not the order of the checks or the last vehicle offered.
    EXPECT_EQ(farmer->selectedVehicle.Get(), Vehicle("TractorTralli"));
    EXPECT_TRUE(Shown("/Canvas/Hud/GetIn"));
    PlaceFarmer({2, 1, 10});  // only the tractor now
    RunGameSeconds(1.0);
    EXPECT_EQ(farmer->selectedVehicle.Get(), Vehicle("Tractor"));
    // Far from all vehicles, the next check must also take back the earlier offer, both the stored
    // vehicle and the button.
    PlaceFarmer({0, 1, -30});
    RunGameSeconds(1.0);
    EXPECT_EQ(farmer->selectedVehicle.Get(), nullptr);
    EXPECT_FALSE(Shown("/Canvas/Hud/GetIn"));
}

TEST_F(FarmerControllerTest, GettingInHandsDrivingToTheVehicle) {
    PlaceFarmer({2, 1, 10});
    RunGameSeconds(1.05);
    // Drops earlier output, so the index line below can only come from this selection.
    engine::Log::ClearCapture();
    farmer->VehicleSelection();
    engine::SceneObject* tractor = Vehicle("Tractor");
    EXPECT_TRUE(Logged("vehicle at index 2"));
    EXPECT_EQ(manager->currentIndex, 2);
    EXPECT_TRUE(farmer->isDudeDriver);
    EXPECT_TRUE(farmer->isTractor);
    EXPECT_FALSE(farmer->isThresher || farmer->isTractorTralli);
    // Only the chosen vehicle's body is released to the physics; the trolley stays held because
    // the plain tractor does not pull it.
    EXPECT_FALSE(Kinematic("Tractor"));
    EXPECT_TRUE(Kinematic("Trolley"));
    EXPECT_EQ(hub->SelectedVehicle.Get(), tractor);
    // Fuel use runs as a repeated call named Consume, which is how the test can tell that the tank
    // is draining.
    EXPECT_TRUE(tractor->GetComponent<FuelConsumption>()->IsInvoking("Consume"));
    for (const char* shown :
         {"/Canvas/Hud/DriveControls", "/Canvas/Hud/GetOut", "/DrivingCamera",
          "/Canvas/Hud/Icons/TractorIcon", "/Tractor/Driver", "/Canvas/Hud/TractorFuel"}) {
        EXPECT_TRUE(Shown(shown)) << shown;
    }
    for (const char* hidden : {"/Canvas/Hud/GetIn", "/Canvas/Hud/JoyStick", "/Farmer",
                               "/Canvas/Hud/Icons/HarvestIcon", "/Harvester/Driver"}) {
        EXPECT_FALSE(Shown(hidden)) << hidden;
    }
    // The hub, the selected character and the map camera each keep their own reference, so all of
    // them must move from the farmer to the tractor.
    EXPECT_EQ(At("/GameController")->GetComponent<SelectedCharacter>()->SCharacter.Get(), tractor);
    EXPECT_EQ(At("/MapCamera")->GetComponent<CamSmoothFollow>()->target.Get(), tractor);
    EXPECT_EQ(Objective(), "Attach Blade at the back of Tractor");
}

TEST_F(FarmerControllerTest, TheTrolleyTractorAlsoReleasesTheTrolley) {
    PlaceFarmer({12, 1, 4});
    RunGameSeconds(1.05);
    farmer->VehicleSelection();
    EXPECT_TRUE(farmer->isTractorTralli);
    // The trolley has to be freed together with its tractor, or a body held in place would be
    // coupled to a moving one.
    EXPECT_FALSE(Kinematic("Trolley"));
    EXPECT_TRUE(Shown("/Canvas/Hud/Icons/TractorTralliIcon"));
    EXPECT_TRUE(Shown("/TractorTralli/Driver"));
}

TEST_F(FarmerControllerTest, GettingOutPutsTheFarmerBesideTheVehicleAndOffersItAgain) {
    PlaceFarmer({-12, 1, 5});
    RunGameSeconds(1.05);
    farmer->VehicleSelection();
    ASSERT_TRUE(farmer->isThresher);
    // Drives for a while first, so getting out is tested with the drain and the physics already
    // running.
    RunGameSeconds(2.0);
    engine::SceneObject* harvester = Vehicle("Harvester");
    farmer->VehicleDisSelection();
    EXPECT_FALSE(farmer->isDudeDriver);
    EXPECT_FALSE(farmer->isThresher);
    EXPECT_TRUE(Shown("/Farmer"));
    // The first child of a vehicle marks where the farmer gets out, so the order of its children
    // matters. No frame has run since, so the positions are equal exactly.
    EXPECT_EQ(farmerObject->GetTransform().Position(),
              harvester->Child(0)->GetTransform().Position());
    EXPECT_FALSE(harvester->GetComponent<FuelConsumption>()->IsInvoking("Consume"));
    EXPECT_EQ(hub->SelectedVehicle.Get(), nullptr);
    EXPECT_EQ(manager->DrivenVehicle(), nullptr);
    EXPECT_FALSE(Kinematic("Harvester"));  // the body stays released
    // The farmer keeps the vehicle as his selection although the hub has let go of it.
    EXPECT_EQ(farmer->selectedVehicle.Get(), harvester);
    // The get-in button belongs on this list because it stays hidden until the next reach check,
    // which the end of the test waits for.
    for (const char* hidden : {"/Canvas/Hud/GetOut", "/Canvas/Hud/DriveControls", "/DrivingCamera",
                               "/Canvas/Hud/Icons/HarvestIcon", "/Harvester/Driver",
                               "/Canvas/Hud/ThresherFuel", "/Canvas/Hud/GetIn"}) {
        EXPECT_FALSE(Shown(hidden)) << hidden;
    }
    EXPECT_TRUE(Shown("/Canvas/Hud/JoyStick"));
    EXPECT_EQ(At("/GameController")->GetComponent<SelectedCharacter>()->SCharacter.Get(),
              farmerObject);
    EXPECT_EQ(At("/MapCamera")->GetComponent<CamSmoothFollow>()->target.Get(), farmerObject);
    // Held still for the next second, so that he is still in reach when the check runs.
    farmerObject->GetComponent<engine::Rigidbody>()->SetKinematic(true);
    RunGameSeconds(1.0);
    EXPECT_TRUE(Shown("/Canvas/Hud/GetIn"));
}

// With no vehicle to leave, the call must not switch the controls or log a vehicle index.
TEST_F(FarmerControllerTest, GetOutOnFootDoesNothing) {
    farmer->VehicleDisSelection();
    EXPECT_TRUE(Shown("/Canvas/Hud/JoyStick"));
    EXPECT_FALSE(Logged("vehicle at index"));
}

}  // namespace
}  // namespace game
