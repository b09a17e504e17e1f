/*
 * Checks the fuel tanks of the vehicles. Once started, a tank loses a little at a tenth of a
 * second and then again each second, and a step that finds the tank empty fails the level through
 * the out-of-fuel panel. Some tests start the drain by really getting in, others call it directly.
 * Timings are chosen to fall between steps, so a change of the first delay or the interval shows
 * up as a wrong amount.
 */
#include "game/gameplay/FuelConsumption.h"

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/gameplay/FarmerController.h"
#include "tests/game/gameplay/TestFarmFixture.h"

namespace game {
namespace {

using gameplaytest::TestFarmFixture;

class FuelConsumptionTest : public TestFarmFixture {
protected:
    void SetUp() override {
        TestFarmFixture::SetUp();
        // Load leaves the first frame to the test, so Fuel can be set before the scene starts
        // running.
        Load(1);
        tractorFuel = FindAny("/Tractor")->GetComponent<FuelConsumption>();
        trolleyFuel = FindAny("/TractorTralli")->GetComponent<FuelConsumption>();
    }
    void Drive(const char* vehicle, engine::Vector3 standAt) {
        engine::SceneObject* farmerObject = At("/Farmer");
        farmerObject->GetTransform().SetPosition(standAt);
        farmerObject->GetComponent<engine::Rigidbody>()->SetKinematic(true);
        RunGameSeconds(1.05);
        auto* farmer = farmerObject->GetComponent<FarmerController>();
        // Makes sure the given spot offers the intended vehicle, because the selection below takes
        // whichever one the reach check chose.
        ASSERT_EQ(farmer->selectedVehicle.Get(), FindAny(std::string("/") + vehicle));
        farmer->VehicleSelection();
    }
    // Needs FindAny, as the farmer's object is hidden while he drives.
    void GetOut() { FindAny("/Farmer")->GetComponent<FarmerController>()->VehicleDisSelection(); }
    std::string Display(const char* path) {
        return FindAny(path)->GetComponent<engine::Text>()->text;
    }

    FuelConsumption* tractorFuel = nullptr;
    FuelConsumption* trolleyFuel = nullptr;
};

TEST_F(FuelConsumptionTest, AnEmptyTankFailsTheLevelATenthOfASecondAfterGettingIn) {
    tractorFuel->Fuel = 0.0f;
    Frames(1);
    EXPECT_EQ(Display("/Canvas/Hud/TractorFuel/Value"), "0");
    Drive("Tractor", {2, 1, 10});
    // 0.08 s is before the first step at 0.1 s, and the further 0.04 s goes past it.
    RunGameSeconds(0.08);
    EXPECT_FALSE(Shown("/Canvas/OutOfFuelPanel"));
    RunGameSeconds(0.04);
    EXPECT_TRUE(Shown("/Canvas/OutOfFuelPanel"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.000001f);
}

TEST_F(FuelConsumptionTest, EachVehicleDrainsItsOwnTankAndGettingOutDoesNotRefill) {
    tractorFuel->Fuel = 1.0f;
    trolleyFuel->Fuel = 1.0f;
    Frames(1);
    Drive("Tractor", {2, 1, 10});
    RunGameSeconds(3.2);  // steps at 0.1, 1.1, 2.1, 3.1
    // Four steps of 0.01 take 1.0 down to 0.96.
    EXPECT_NEAR(tractorFuel->Fuel, 0.96f, 1e-5f);
    GetOut();
    RunGameSeconds(5.0);
    EXPECT_NEAR(tractorFuel->Fuel, 0.96f, 1e-5f);
    EXPECT_FLOAT_EQ(trolleyFuel->Fuel, 1.0f);
    Drive("Tractor", {2, 1, 10});
    RunGameSeconds(1.2);  // steps at 0.1, 1.1
    EXPECT_NEAR(tractorFuel->Fuel, 0.94f, 1e-5f);
    EXPECT_FLOAT_EQ(trolleyFuel->Fuel, 1.0f);
    // The tank holds 0.94 but the display says 1, so the shown number is rounded and not cut off.
    EXPECT_EQ(Display("/Canvas/Hud/TractorFuel/Value"), "1");
}

TEST_F(FuelConsumptionTest, OutOfFuelComesOnTheStepAfterTheTankReachesZero) {
    tractorFuel->Fuel = 0.01f;
    Frames(1);
    tractorFuel->StartComsumption();
    // The step at 0.1 s uses up the 0.01 without failing the level. The step at 1.1 s finds
    // nothing left, shows the panel and leaves the tank at exactly zero.
    RunGameSeconds(0.15);
    EXPECT_LE(tractorFuel->Fuel, 0.0f);
    EXPECT_FALSE(Shown("/Canvas/OutOfFuelPanel"));
    RunGameSeconds(1.0);
    EXPECT_TRUE(Shown("/Canvas/OutOfFuelPanel"));
    EXPECT_EQ(tractorFuel->Fuel, 0.0f);
}

TEST_F(FuelConsumptionTest, HeavyDrainRunsAlongsideTheNormalOne) {
    tractorFuel->Fuel = 2.0f;
    Frames(1);
    tractorFuel->StartComsumption();
    tractorFuel->StartHeavyComsumption();
    EXPECT_TRUE(Logged("HeavyConsumption Tractor"));
    RunGameSeconds(1.2);  // two steps of each
    // Each pair of steps takes 0.01 for normal use and 0.05 for heavy use, so two pairs bring 2.0
    // to 1.88. With the heavy drain stopped, one normal step leaves 1.87.
    EXPECT_NEAR(tractorFuel->Fuel, 2.0f - 2 * 0.06f, 1e-5f);
    tractorFuel->StopHeavyComsumption();
    RunGameSeconds(1.0);
    EXPECT_NEAR(tractorFuel->Fuel, 2.0f - 2 * 0.06f - 0.01f, 1e-5f);
}

}  // namespace
}  // namespace game
